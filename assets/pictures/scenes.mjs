// Illustrations put together from the lands, the monsters and the heroes.

import { chest, CHESTS, coin, ruby } from '../lib/props.mjs';
import { heroHammer, heroShield, heroSword } from '../lib/gear.mjs';
import { noto } from '../lib/sources.mjs';
import { finish, label, place, shaded } from '../lib/svg.mjs';
import { hats } from './world/attire.mjs';
import { monster } from './world/bestiary.mjs';
import { entrances } from './world/entrances.mjs';
import { moods } from './world/faces.mjs';
import { cavern, lands, meadow } from './world/lands.mjs';
import {
    at,
    both,
    box,
    canvas,
    figure,
    flat,
    flipped,
    glow,
    gold,
    graded,
    ink,
    inside,
    line,
    oval,
    part,
    shine,
    star,
    whole,
} from './world/pen.mjs';
import { heroes, standing } from './world/people.mjs';
import { castle, sunburst } from './world/scenery.mjs';
import { caveTerrain, terrains } from './world/terrains.mjs';

const [, , autumnWood, , , , blossomVale] = lands;
const [antling, goblin, slime, goblinKing, tigerEmperor] = [0, 7, 96, 11, 179].map(monster);
const [archer, barbarian, wizard, valkyrie, champion] = [2, 7, 9, 10, 12].map((number) => standing(heroes[number - 1]));

const prop = (drawing, x, y, size, angle) => place(finish(drawing), x, y, size, angle);
const onGround = (x, y, drawing, scale) => at(x, y, [flat(oval(0, -2, 56, 11), '#20104a', 0.25), drawing], scale);

// The game's emblem: a crowned raven, centred on the origin.
const plumage = '#5a4aa8';
const ravenWing = part(
    'M26 30C56 20 76 -16 122 -34Q126 -12 110 0L122 4Q116 22 96 26L106 34Q92 50 72 46L76 58Q48 68 26 56z',
    plumage,
    {
        markings: line('M110 0L80 14M96 26L68 30M72 46L52 42', ink, 2),
    },
);
const ravenHead = [
    part(oval(0, 50, 40, 28), plumage),
    part(whole('M0 -44C32 -44 48 -22 48 4L56 30L41 27L38 48L22 39L12 58L0 48'), plumage),
    shine(-29, -22, 8, -50),
    at(0, -2, moods.angry(plumage).eyes(17), 1.1),
    part(whole('M0 8Q13 9 17 20Q8 28 0 44'), gold, { depth: 3 }),
    shine(-5, 15, 3.4),
    at(0, -36, hats.crown(), 0.95),
];

const title = (fill, outline) => label('CORVANA', 0, 0, 92, fill, outline);
const logo = [
    glow(0, -80, 230, '#fffbd0', 0.7),
    at(0, -128, figure(both(ravenWing), ravenHead), 1.2),
    at(0, 9, title(ink, 24)),
    title(ink, 24),
    at(0, 5, title('#d0600f', 0)),
    shaded(['#fffbd0', '#ffe55c', '#ff9f1a'], (paint) => title(paint, 0)),
];

const splash = [
    meadow(),
    at(270, 505, castle('#fff0e8', '#7a58d8'), 0.9),
    at(270, 285, logo),
    onGround(160, 538, goblin, 0.52),
    onGround(378, 534, slime, 0.5),
    at(270, 715, terrains[0][0], 1.25),
    onGround(132, 716, flipped(archer), 0.92),
    onGround(402, 716, wizard, 0.92),
    onGround(268, 750, champion, 1.25),
    [prop(coin(), 84, 770, 38, -15), prop(coin(), 420, 776, 34, 10), prop(ruby(), 458, 760, 40, 15)],
];

const tile = box(-78, -88, 156, 156, 34);
const appIcon = [
    inside(
        tile,
        graded(tile, '#ffe55c', '#ff8a1a'),
        sunburst(0, 0, 0.25),
        at(0, 4, figure(both(ravenWing), ravenHead), 1.08),
    ),
    line(tile, ink, 5),
];

// An intro card shows the band of a land from y = 340 to 700.
const cardOutline = box(4, 344, 532, 352, 28);
const card = (...drawing) => canvas([0, 340, 540, 360], 1.5, inside(cardOutline, drawing), line(cardOutline, ink, 7));

const trail = graded(
    'M40 700C120 620 330 620 300 570C280 540 380 530 404 512h22C410 540 350 546 380 572C430 630 330 660 330 700z',
    '#fbe8b0',
    '#e2b56a',
);

const tapping = [
    meadow(),
    at(250, 625, terrains[0][0], 0.9),
    at(250, 632, antling, 1.5),
    figure(flat(star(338, 500, 9, 44, 22), '#ff9f1a'), flat(star(338, 500, 9, 30, 14), '#fff4a0')),
    prop(noto('backhand-index-pointing-up'), 396, 566, 150, -32),
    [
        [112, 450, 44],
        [84, 540, 36],
        [410, 410, 40],
        [140, 640, 38],
    ].map(([x, y, size]) => prop(coin(), x, y, size, x)),
];

const arming = [
    blossomVale(),
    [
        [heroSword(), 150, 420],
        [heroShield(), 270, 398],
        [heroHammer(), 390, 420],
    ].map(([gear, x, y]) => [glow(x, y, 70, '#ffffff', 1), prop(gear, x, y, 84)]),
    onGround(122, 660, flipped(barbarian), 0.92),
    onGround(418, 660, valkyrie, 0.92),
    onGround(270, 678, champion, 1.1),
];

const bossFight = [
    cavern(),
    at(310, 630, caveTerrain, 0.9),
    at(310, 638, tigerEmperor, 1.34),
    onGround(96, 682, champion, 0.8),
    prop(chest(CHESTS.gold), 474, 646, 84),
];

const settingOff = [
    meadow(),
    trail,
    at(416, 516, castle('#fff0e8', '#7a58d8'), 0.92),
    onGround(462, 620, goblinKing, 0.5),
    onGround(100, 650, archer, 0.8),
    onGround(226, 680, champion, 1.08),
];

const expedition = [
    autumnWood(),
    line('M-20 622Q160 640 290 612T450 590', '#fbe0a0', 34),
    at(446, 596, entrances[0], 0.8),
    onGround(78, 628, wizard, 0.58),
    onGround(164, 632, archer, 0.6),
    onGround(256, 628, champion, 0.66),
    prop(chest(CHESTS.gold), 366, 600, 54),
];

export default () => ({
    'scenes/splash': canvas([0, 0, 540, 960], 1.5, splash),
    'scenes/app-icon': canvas([-82, -92, 164, 164], 512 / 164, appIcon),
    ...Object.fromEntries(
        [tapping, arming, bossFight, settingOff].map((scene, i) => [`scenes/intro-${i}`, card(scene)]),
    ),
    'scenes/expedition': canvas([0, 400, 540, 250], 1.5, expedition),
});
