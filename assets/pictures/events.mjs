// The pictures of achievements, the wheel of fortune, the calendar and the merging event.
import { collection, hatchling } from '../lib/collection.mjs';
import { heroHammer, heroKnife, heroSword, sword } from '../lib/gear.mjs';
import * as props from '../lib/props.mjs';
import { boxedMonster } from './world/bestiary.mjs';
import { noto } from '../lib/sources.mjs';
import {
    circle, fade, finish, INK, ink, label, path, place, plainSprite, polar, recolour, shaded, spriteSet, starPath,
    stroke, svg, times, transform,
} from '../lib/svg.mjs';

const { badged, layer } = props;

// By achievement id. No achievement has id 11; it shows the trophy.
function achievements() {
    const spent = place(props.arrow('#ff8a78', '#e8203c'), 64, 64, 128, 180);
    return [
        badged(noto('collision'), noto('backhand-index-pointing-up'), 80),
        badged(boxedMonster(6, 0.7), heroSword(), 80),
        noto('alarm-clock'),
        props.pack('money', 1),
        props.pack('meat', 1),
        badged(props.coin(), spent),
        badged(props.meat(), spent),
        props.puzzle('#ffb703'),
        badged(props.fatStar('#ffcf3a'), props.upArrow()),
        props.advert(),
        props.smallWheel(),
        noto('trophy'),
        props.openChest(props.CHESTS.gold, props.coin()),
        badged(sword({ blade: 'broad', metal: 'amethyst', guard: 'horned', fittings: 'gold', jewel: '#3be28a' }),
            heroHammer(), 72),
        props.warpStone(),
        badged(props.shop(), props.coin(), 56),
        badged(props.shop(), noto('package'), 60),
        [layer(props.classEgg('legendary'), 36, 56, 84, -14), layer(props.classEgg('epic'), 92, 56, 84, 14),
            layer(props.classEgg('rare'), 64, 80, 92)],
        hatchling('rare', 1),
    ];
}

function badge(colour, ribbon, points) {
    const rosette = path(starPath(64, 54, 48, 40, points), colour, stroke(colour, 6));
    return [
        path('M36 70L20 116l20-4 12 14 14-44zM92 70l16 46-20-4-12 14-14-44z', ribbon),
        layer([rosette, circle(64, 54, 32, props.darker(colour, 0.25)),
            place(props.fatStar(props.lighter(colour, 0.7)), 64, 53, 52)], 64, 64, 128),
    ];
}

// Sector i lies 45 * i degrees clockwise of the pointer, so turning the wheel back by as much brings it to the top.
function wheel() {
    const sectors = [
        [props.pack('money', 0), '500'], [props.warpStone(), '15m'], [props.ruby(), '1'],
        [props.pack('money', 2), '1000'],
        [props.chest(props.CHESTS.wooden), '1'], [props.warpStone(), '5m'], [props.meat(), '1000'],
        [props.pack('rubies', 0), '5'],
    ];
    const sector = ([prize, amount], index) => transform(`rotate(${index * 45} 200 200)`,
        shaded([props.lighter(props.WHEEL_COLOURS[index], 0.3), props.darker(props.WHEEL_COLOURS[index], 0.1)],
            (paint) => path(props.slice(200, 200, 176, -22.5, 22.5), paint, ink(3))),
        layer(prize, 200, 70, 68),
        label(amount, 200, 126, 21));
    return svg(800, 800, [
        circle(200, 200, 199, INK),
        shaded(['#ffe55c', '#ff9f1a'], (paint) => circle(200, 200, 195, paint)),
        circle(200, 200, 185, 'none', stroke('#e8552f', 10)),
        sectors.map(sector),
        circle(200, 200, 170, 'none', stroke('#2a163628', 10)),
        times(16, (i) => circle(...polar(200, 200, 185.5, i * 22.5), 6, i % 2 ? '#fff' : '#fff3a6', ink(2))),
        circle(200, 200, 37, '#7445d6', ink(3)),
        layer(props.coin(), 200, 200, 64),
    ], '0 0 400 400');
}

const pointer = () => [
    shaded(['#ffe55c', '#ff9f1a'], (paint) => path('M64 116L26 40 64 10l38 30z', paint, stroke(paint, 12))),
    path('M64 100L36 43l28-22 28 22z', '#e81d55', ink(3)),
    path('M64 96L39 44l25-20z', '#ff6f93'),
];

function calendar() {
    const gift = noto('wrapped-gift');
    const active = [fade(0.9, props.glow('#fff3a6')), place(finish(gift), 64, 66, 112), props.sparkle(14, 24, 12),
        props.sparkle(116, 40, 8)];
    return {
        ...spriteSet('calendar', {
            locked: badged(recolour(gift, { tint: '#a79cc8' }), props.padlock(), 56),
            clicked: badged(recolour(gift, { tint: '#9fdc8a' }), props.tick(), 70),
        }),
        'calendar/active': plainSprite(active),
    };
}

const TILE_EGGS = [
    ['#fff1d0', '#b9a67e', 'spots'], ['#bfe9ff', '#3aa0f0', 'bands'], ['#ffb703', '#fff6df', 'zigzags'],
    ['#ff9ad5', '#ffffff', 'spots'], ['#33d768', '#14934a', 'scales'], ['#ff8a2a', '#6b3b26', 'bands'],
    ['#2f7be8', '#ffffff', 'stars'], ['#2fd0c4', '#7445d6', 'zigzags'], ['#9c33d7', '#ffe55c', 'stars'],
    ['#d71f39', '#ffa51f', 'flames'], ['#392a56', '#4db4f5', 'flames'], ['#ffd93b', '#e8891a', 'scales'],
];

// Sets are numbered like the event's themes. The items are picked so that neighbouring levels differ at a glance.
function tiles() {
    const { knives, swords, hammers, shields, pets } = collection();
    const pick = (kind, positions) => positions.map((position) => kind.drawings[position]);
    const sets = [
        pick(knives, [0, 4, 2, 9, 10, 11, 12, 13, 14, 15, 16, 18]),
        pick(swords, [2, 1, 3, 5, 7, 4, 6, 8, 9, 10, 11, 12]),
        pick(hammers, [0, 3, 1, 6, 7, 8, 9, 10, 12, 14, 15, 16]),
        pick(shields, [1, 3, 2, 5, 8, 9, 10, 11, 12, 15, 17, 18]),
        TILE_EGGS.map((look) => props.egg(...look)),
        pick(pets, [0, 1, 3, 7, 12, 4, 10, 15, 16, 18, 19, 17]),
    ];
    return Object.fromEntries(sets.flatMap((set, theme) =>
        set.map((drawing, index) => [`${theme}-${index + 1}`, drawing])));
}

const themes = () => [
    props.classEgg('epic'), heroHammer(), heroSword(), collection().pets.drawings[7], heroKnife(), boxedMonster(11, 0.66),
];

export default () => ({
    ...spriteSet('achievements', achievements()),
    ...spriteSet('badges', {
        none: badge('#d98a45', '#3fb52a', 8),
        first: badge('#c3cfe0', '#2f7be8', 12),
        second: badge('#ffc526', '#e8203c', 16),
    }),
    'wheel/wheel': wheel(),
    ...spriteSet('wheel', { pointer: pointer() }),
    ...calendar(),
    ...spriteSet('tiles', tiles()),
    ...spriteSet('themes', themes()),
});
