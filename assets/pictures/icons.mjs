// "icons/<name>": the drawn icons below, and the emoji icons listed in icons/*.json.
import { readdirSync, readFileSync } from 'node:fs';
import { hatchling } from '../lib/collection.mjs';
import { heroHammer, heroKnife, heroShield, heroSword } from '../lib/gear.mjs';
import * as props from '../lib/props.mjs';
import { gameIcon, noto } from '../lib/sources.mjs';
import {
    circle, ellipse, fade, INK, ink, join, label, line, mirror, path, place, plainSprite, polar, rect, recolour, shaded,
    sprite, starPath, stroke, svg, times, transform,
} from '../lib/svg.mjs';
import { boxedMonster } from './world/bestiary.mjs';
import { bust, heroes } from './world/people.mjs';

const { badged, disc, inkedLine, layer } = props;
const BLUE = ['#6ec8ff', '#2f7be8'];
const GOLD = ['#ffe55c', '#ff9f1a'];
const RED = ['#ff8a78', '#e8203c'];
const SILVER = ['#ffffff', '#c3cfe0'];

const solid = (colours, d, rounding = 8) => shaded(colours, (paint) => path(d, paint, stroke(paint, rounding)));
const turned = (drawing, degrees) => place(drawing, 64, 64, 128, degrees);
const chevron = (degrees) => turned(line('M46 20l44 44-44 44', '#fff', 24), degrees);
const crossedSwords = () => join(mirror(heroSword()), layer(heroSword(), 64, 64, 128));

const cog = () => join(
    times(8, (i) => turned(rect(51, 5, 26, 30, 6, '#b9c7de'), i * 45)),
    shaded(['#e6eefa', '#9fb0cf'], (paint) => circle(64, 64, 44, paint)),
    circle(64, 64, 27, '#7f90b5'), circle(64, 64, 16, INK));

const medal = (rank, [light, dark], ribbon) => join(
    path('M22 4h30l24 44H48z', props.darker(ribbon, 0.2)), path('M106 4H76L52 48h28z', ribbon, ink(2)),
    circle(64, 80, 44, dark, ink()), ellipse(64, 77, 40, 38, light), circle(64, 80, 32, dark),
    label(rank, 64, 98, 50));

const speaker = () => solid(SILVER, 'M10 48h20l30-26v84L30 80H10z');
const person = (colours) => shaded(colours, (paint) => [
    path('M16 120q0-50 48-50t48 50z', paint), circle(64, 40, 31, paint, ink())]);

const currencies = () => ({
    dollar: props.coin(),
    cash: props.pack('money', 2),
    rubby: props.ruby(),
    packOfRubies: props.pack('rubies', 0),
    meat: props.meat(),
    packOfMeat: props.pack('meat', 3),
    points: [props.fatStar('#3aa0f0'), place(props.fatStar('#a8e6ff'), 64, 65, 66)],
    puzzle: props.puzzle(),
    warpStone: props.warpStone(),
    binoculars: props.binoculars(),
    trainTicket: props.ticket(),
    dynamite: props.dynamite(3),
    dynamite25: props.dynamite(1, '25%'),
    dynamite50: props.dynamite(2, '50%'),
    dynamite100: props.dynamite(3, '100%'),
    dungeonCoin: props.caveCoin(),
    wa_energy: props.bolt('#9ff5ff', '#2f8be8'),
    energy: props.bolt(...GOLD),
});

const features = () => ({
    u_shop: props.shop(),
    u_incubator: props.nest(layer(props.classEgg('rare'), 64, 52, 96)),
    u_updates: badged(noto('hammer-and-wrench'), props.upArrow()),
    u_friends: [place(person(GOLD), 86, 56, 84), layer(person(BLUE), 48, 72, 98)],
    u_wheel: props.smallWheel(),
    u_fly: props.fly(),
    u_merge_icon: [layer(props.puzzle('#ffb703'), 42, 46, 86, -10), layer(props.puzzle('#33d768'), 84, 84, 86, -10)],
    u_dungeon: props.cave(),
    dungeon: props.cave(),
    nest: props.nest(),
    egg: props.egg('#fff1d0', '#35c9a0', 'spots'),
    chest: props.chest(props.CHESTS.wooden),
    watchAd: props.advert(),
    u_heros: transform('translate(64 66) scale(0.66) translate(0 -88)', bust(heroes[0])),
    hatch: hatchling('common', 0),
});

const fighting = () => ({
    damage: heroSword(),
    sword: heroSword(),
    knife: heroKnife(),
    hammer: heroHammer(),
    shield: heroShield(),
    defence: heroShield(),
    power: crossedSwords(),
    battle: crossedSwords(),
    monster: boxedMonster(6, 0.7),
    boss: boxedMonster(107),
});

const people = () => ({
    male: [line('M74 54l34-34M80 18h30v30', '#4db4f5', 16), circle(50, 78, 32, 'none', stroke('#4db4f5', 16))],
    female: [line('M64 76v40M44 100h40', '#ff7ac0', 16), circle(64, 44, 30, 'none', stroke('#ff7ac0', 16))],
    lordDefault: person(['#d9ccf5', '#9580cf']),
    profile: person(BLUE),
    addFriend: badged(person(BLUE), props.plus(), 56),
    removeFriend: badged(person(BLUE), disc(...RED, inkedLine('M38 62h52', '#fff', 16)), 56),
    flagDefault: [
        solid(SILVER, 'M26 18q22-12 44 0t44 0v58q-22 12-44 0t-44 0z', 4), label('?', 70, 64, 46, '#9580cf', 0),
        rect(14, 10, 12, 112, 5, '#b5622b', ink()), circle(20, 11, 9, '#ffcf3a', ink())],
    medal1: medal(1, GOLD, '#e8203c'),
    medal2: medal(2, ['#ffffff', '#aab8d0'], '#2f7be8'),
    medal3: medal(3, ['#f5c48a', '#c4702f'], '#3fb52a'),
});

const controls = () => ({
    close: line('M28 28l72 72M100 28l-72 72', '#fff', 26),
    cross: solid(RED, 'M32 16l32 32 32-32 16 16-32 32 32 32-16 16-32-32-32 32-16-16 32-32-32-32z', 10),
    check: props.tick(),
    plus: props.plus(),
    minus: solid(RED, 'M16 53h96v22H16z', 14),
    help: disc(...BLUE, label('?', 64, 93, 86, '#fff', 9)),
    info: disc(...BLUE, label('i', 64, 93, 84, '#fff', 9)),
    alert: disc(...RED, label('!', 64, 93, 86, '#fff', 9)),
    error: [solid(RED, 'M64 14l52 96H12z', 16), label('!', 64, 104, 78, '#fff', 8)],
    back: turned(props.arrow(...SILVER), -90),
    arrowLeft: chevron(180),
    arrowRight: chevron(0),
    arrowUp: chevron(-90),
    arrowDown: chevron(90),
    upgrade: props.upArrow(),
    nextArrow: turned(props.arrow(...GOLD), 90),
    nextArrowOff: turned(props.arrow('#cfcadb', '#8b84a3'), 90),
    play: solid(SILVER, 'M30 18l80 46-80 46z', 14),
    speedUp: solid(GOLD, 'M12 28l50 36-50 36zM66 28l50 36-50 36z', 12),
    send: [solid(SILVER, 'M8 58l112-44-26 98-32-26-16 24-6-38z', 5), path('M40 72l72-52-50 66-16 24z', '#9fb0cf')],
    filter: solid(BLUE, 'M14 16h100L76 64v38l-24 14V64z'),
    sort: [place(props.arrow(...GOLD), 38, 52, 78), place(props.arrow(...BLUE), 90, 78, 78, 180)],
    swap: [place(props.arrow(...GOLD), 76, 38, 78, 90), place(props.arrow(...BLUE), 52, 90, 78, -90)],
    reload: [line('M102 80A41 41 0 1 1 90 32', '#fff', 18), path('M112 14v44H68z', '#fff', stroke('#fff', 6))],
    menu: line('M22 28h84M22 64h84M22 100h84', '#fff', 18),
    more: times(3, (i) => circle(22 + i * 42, 64, 15, '#fff')),
    copy: [rect(14, 8, 72, 86, 12, '#9fb0cf'), rect(40, 32, 74, 88, 12, '#fff', ink(4)),
        line('M58 58h38M58 76h38M58 94h22', '#9fb0cf', 6)],
    block: [circle(64, 64, 48, '#fff', stroke('#e8203c', 17)), line('M32 32l64 64', '#e8203c', 17)],
    gear: badged(heroSword(), heroShield()),
    settings: cog(),
    padlock: props.padlock(),
    padlockOpen: props.padlock(true),
    sound: [speaker(), line('M80 46q12 18 0 36M98 30q26 34 0 68', '#6ec8ff', 11)],
    mute: [speaker(), line('M84 48l32 32M116 48L84 80', '#ff5a5a', 12)],
    music: [line('M50 96V28l58-12v68', '#ff9ad5', 12), path('M50 26l58-12v24L50 50z', '#ff9ad5'),
        ellipse(34, 100, 22, 17, '#ff7ac0'), ellipse(92, 88, 22, 17, '#ff7ac0')],
    vibration: [rect(36, 10, 56, 108, 12, '#7445d6'), rect(43, 22, 42, 78, 4, '#a8e6ff'), circle(64, 109, 4, '#fff'),
        line('M20 36L9 50l11 14L9 78l11 14M108 36l11 14-11 14 11 14-11 14', '#ffe55c', 7)],
    translate: [shaded(BLUE, (paint) =>
        path('M16 8h54q10 0 10 10v46q0 10-10 10H34L16 90V74Q6 74 6 64V18Q6 8 16 8z', paint)),
        label('A', 41, 58, 50, '#fff', 0),
        shaded(GOLD, (paint) =>
            path('M66 46h46q10 0 10 10v42q0 10-10 10v16l-18-16H66q-10 0-10-10V56q0-10 10-10z', paint, ink(3))),
        label('Я', 89, 94, 46, INK, 0)],
    starGold: shaded(GOLD, props.fatStar),
    discount: [path(starPath(64, 64, 56, 46, 12), '#e8203c', stroke('#e8203c', 6)), label('%', 64, 88, 66, '#fff', 8)],
    online: disc('#a5f04f', '#3fb52a'),
    offline: disc('#cfcadb', '#8b84a3'),
});

// Light and motion take no ink outline.
function effects() {
    const scratch = (offset, length) => transform(`translate(${offset} 0)`,
        path(`M0 ${-length}Q26 0 0 ${length}Q-2 0 0 ${-length}z`, '#fff', stroke('#ff3d4e', 2.5)));
    const beams = times(12, (i) => path(props.slice(256, 256, 256, i * 30 - 8, i * 30 + 8), 'url(#fading)'));
    return {
        star: sprite(props.fatStar('#fff'), 192, { shade: 0.18 }),
        sparkle: plainSprite([fade(0.5, place(props.glow('#ffffff'), 64, 64, 80)), props.sparkle(64, 64, 64)]),
        glow: plainSprite(props.glow('#ffffff')),
        tapCircle: plainSprite([circle(64, 64, 58, '#ffffff30', stroke('#fff', 8)),
            circle(64, 64, 44, 'none', stroke('#ffffff80', 3))]),
        claw: plainSprite(transform('translate(59 60) rotate(32)', scratch(-26, 50), scratch(0, 68), scratch(26, 50)),
            256),
        loadingWheel: plainSprite(times(10, (i) =>
            fade(0.25 + i / 12, circle(...polar(64, 64, 48, i * 36), 6 + i * 0.7, '#fff', ink(3))))),
        rays: svg(512, 512, [
            '<radialGradient id="fading" gradientUnits="userSpaceOnUse" cx="256" cy="256" r="256">',
            '<stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>', beams]),
    };
}

function tableIcon(entry) {
    const { noto: emoji, emblem, colour, badge, ...recolouring } = typeof entry === 'string' ? { noto: entry } : entry;
    const drawing = emblem ? gameIcon(emblem, colour) : recolour(noto(emoji), recolouring);
    return badge ? badged(drawing, noto(badge)) : drawing;
}

export default function icons() {
    const pictures = effects();
    const drawn = { ...currencies(), ...features(), ...fighting(), ...people(), ...controls() };
    for (const [name, drawing] of Object.entries(drawn)) pictures[name] = sprite(drawing);

    const folder = new URL('icons/', import.meta.url);
    for (const table of readdirSync(folder).sort()) {
        for (const [name, entry] of Object.entries(JSON.parse(readFileSync(new URL(table, folder), 'utf8')))) {
            if (name in pictures) console.warn(`icons/${table}: there is an icon "${name}" already`);
            else pictures[name] = sprite(tableIcon(entry));
        }
    }
    return Object.fromEntries(Object.entries(pictures).map(([name, source]) => [`icons/${name}`, source]));
}
