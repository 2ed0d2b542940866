// The backgrounds, 540 x 960, with the horizon at y = 500 and room for the monster to stand at y = 640.

import { at, box, faded, flat, flipped, glow, graded, line, oval, soft, star, times } from './pen.mjs';
import {
    aurora,
    cactus,
    castle,
    clouds,
    column,
    coral,
    crystals,
    fish,
    flower,
    foreground,
    ground,
    hills,
    kelp,
    leaf,
    mesa,
    moon,
    palm,
    pine,
    range,
    rock,
    rocks,
    rockTeeth,
    sky,
    snowman,
    stars,
    strewn,
    sun,
    sunburst,
    toadstool,
    torch,
    tree,
    treeline,
    tuft,
} from './scenery.mjs';

const field = [0, 540, 540, 840];
const nearField = [0, 700, 540, 830];
const among = (colours, draw) => (i) => draw(colours[i % colours.length], i);

/** Props that frame the monster on the left and on the right. */
const wings = (left, right, size = 1) => [at(36, 566, left, size), at(508, 558, flipped(right), size * 0.94)];

const pebble = (colour) => flat(oval(0, 0, 7, 3), colour);
const drift = (colour) => flat('M-26 0q10 -12 24 -8q14 -6 28 8z', colour);
const ripple = (colour) => line('M-22 0q11 -6 22 0t22 0', colour, 2.5);

export const meadow = () => [
    sky('#2b8cf0', '#5fc4ff', '#d4f6ff'),
    sunburst(270, 440),
    clouds(),
    range('#6fa3e0'),
    glow(270, 470, 180, '#fffbd0'),
    hills(470, '#6fcdaa'),
    treeline(() => pine('#45ae8f')),
    ground('#a3e254', '#58bb43', '#238248'),
    strewn(46, field, among(['#2c9f45', '#7cd44c'], tuft)),
    wings(tree('#3fb050'), tree('#48b848')),
    strewn(16, nearField, among(['#ffffff', '#ffb0d0'], flower)),
    rocks(),
    foreground('#176840'),
];

const snowfield = () => [
    sky('#4a78d8', '#94c4f8', '#f0f4ff'),
    sun(400, 300, 30, '#ffffff'),
    clouds(),
    range('#8fa8e4'),
    hills(474, '#d0e2fa'),
    treeline(() => pine('#6fa8c8', '#eef6ff')),
    ground('#ffffff', '#c8e0fa', '#7fa4e0'),
    strewn(22, field, among(['#ffffff', '#b4d0f4'], drift)),
    wings(pine('#2f8a88', '#ffffff'), pine('#2f8a88', '#ffffff'), 2.4),
    at(46, 712, snowman(), 1.1),
    at(498, 706, crystals('#9fe4ff'), 0.8),
    foreground('#6488cc'),
];

const autumnWood = () => [
    sky('#7a68c8', '#f59a88', '#ffe8a0'),
    sunburst(270, 430),
    sun(270, 420, 54, '#fff0a0'),
    clouds('#ffe0d0'),
    range('#c888a8', '#ffe4d8'),
    hills(474, '#e8a070'),
    treeline(among(['#e8884a', '#f0b050', '#d86a50'], (colour) => at(0, 10, tree(colour), 0.5))),
    ground('#e8cc58', '#c8983c', '#8a5030'),
    strewn(30, field, among(['#a8782c', '#e8c858'], tuft)),
    strewn(
        34,
        field,
        among(['#e8502c', '#ffb030', '#c83828'], (colour, i) => at(0, 0, leaf(colour), 0.7, i * 67)),
    ),
    wings(tree('#f07828'), tree('#e04a38'), 1.15),
    [at(44, 712, toadstool('#e8483c')), at(78, 724, toadstool('#f09030'), 0.55), at(496, 700, rock('#a8908a'))],
    foreground('#6a3428'),
];

const sunbeams = () =>
    times(6, (i) => graded(`M${-20 + i * 110} 0h${30 + (i % 3) * 16}l-40 560h-90z`, '#ffffff38', '#ffffff00'));

const reef = () => [
    sky('#1868c0', '#20a8dc', '#7fe8e0'),
    sunbeams(),
    faded(0.35, at(90, 510, mesa('#2080c0'), 1.1), at(460, 510, mesa('#2080c0'), 0.85)),
    strewn(
        12,
        [0, 200, 540, 420],
        among(['#ffd050', '#78d8f0', '#ff9070'], (colour) => faded(0.75, fish(colour))),
        [0.5, 0.9],
    ),
    hills(478, '#48bcd0'),
    treeline((i) => (i % 2 ? coral('#58a8d8') : at(0, 0, kelp('#38b0b8'), 0.5))),
    ground('#f5e8b0', '#a8d0b0', '#2f88a8'),
    strewn(20, field, () => ripple('#ffffff50')),
    wings(kelp('#20a878'), kelp('#30b868'), 1.2),
    wings(at(26, 16, coral('#ff7098')), at(26, 16, coral('#ffa048'))),
    strewn(
        7,
        nearField,
        among(['#ff8058', '#ffd058'], (colour, i) => at(0, 0, soft(star(0, 0, 5, 10, 4), colour, 4), 1, i * 25)),
    ),
    rocks('#6890b8'),
    foreground('#185888'),
];

const desert = () => [
    sky('#28a0e0', '#88dce8', '#fff0b8'),
    sunburst(390, 300, 0.11),
    sun(390, 300, 38, '#fff4a0'),
    faded(0.6, clouds()),
    [at(280, 505, mesa('#f0b890'), 0.6), at(90, 505, mesa('#e08860'), 1.1), at(480, 505, mesa('#e8986a'), 0.85)],
    hills(488, '#f2b868'),
    ground('#ffe090', '#f0b058', '#c06a38'),
    strewn(22, field, () => ripple('#d8904890')),
    strewn(14, field, among(['#a89038', '#c0a848'], tuft)),
    wings(cactus('#48a858'), palm('#40b050'), 1.15),
    rocks('#c88060'),
    at(470, 770, cactus('#58b060'), 0.45),
    foreground('#94482c'),
];

const polarNight = () => [
    sky('#141450', '#283888', '#5880c8'),
    stars(),
    aurora(190, '#b070ff'),
    aurora(290, '#48f5c0'),
    moon(110, 270),
    range('#4860b0', '#c8dcff'),
    hills(476, '#6888d0'),
    at(420, 486, castle('#a8c8f5', '#5868c8'), 0.75),
    treeline(() => pine('#3860a0', '#a0c0f0')),
    ground('#c0dcff', '#7898e0', '#3848a0'),
    strewn(22, field, among(['#d0e4ff', '#7090d8'], drift)),
    wings(pine('#1f5878', '#d8eaff'), crystals('#78e0ff'), 2.2),
    [at(48, 712, crystals('#b0a0ff'), 0.8), at(496, 700, rock('#6878b8'))],
    foreground('#28307c'),
];

const blossomVale = () => [
    sky('#58a0f0', '#b8c8ff', '#ffe4f0'),
    ['#ff7a8a', '#ffd86a', '#8ae89a', '#7ac0ff'].map((colour, i) =>
        line(oval(270, 540, 290 - 13 * i), `${colour}70`, 13),
    ),
    clouds('#fff4fa'),
    range('#a8a0e8'),
    hills(470, '#98d8b0'),
    at(140, 472, castle('#fff0e8', '#e86890'), 0.8),
    treeline(among(['#f8b0d0', '#78c8a0', '#e898c8'], (colour) => at(0, 14, tree(colour), 0.42))),
    ground('#c0ec78', '#68c868', '#289070'),
    strewn(36, field, among(['#38a860', '#98e070'], tuft)),
    wings(tree('#ff98c4', '#7a4a48'), tree('#ffb0d4', '#7a4a48'), 1.1),
    strewn(34, field, among(['#ffffff', '#ffa0cc', '#c0a0ff'], flower)),
    rocks('#a8a8c8'),
    foreground('#1a6858'),
];

const sunkenTemple = () => [
    sky('#181860', '#2848a8', '#38b8c8'),
    faded(0.6, sunbeams()),
    glow(270, 440, 220, '#80ffe8', 0.5),
    strewn(14, [0, 160, 540, 400], () => faded(0.45, fish('#70d8f0')), [0.4, 0.8]),
    [130, 200, 340, 410].map((x) => at(x, 505, column('#3888c0', 140))),
    soft('M100 352L270 288L440 352z', '#4098c8', 8),
    flat(star(270, 328, 8, 17, 9), '#90f5e8'),
    hills(492, '#2878b0'),
    ground('#68c0c8', '#3878b0', '#202868'),
    strewn(20, field, () => ripple('#a0fff040')),
    strewn(18, field, among(['#2c60a0', '#68b8d0'], pebble)),
    wings(column('#78b0d8', 190), column('#78b0d8', 110), 1.2),
    wings(at(-24, 10, kelp('#20a098')), at(-20, 10, kelp('#7860d0'))),
    [at(46, 716, coral('#f070d0'), 0.9), at(496, 710, crystals('#60f5d8'), 0.85)],
    foreground('#181850'),
];

/** The weather is the index modulo four: rays, snow, leaves, bubbles. */
export const lands = [meadow, snowfield, autumnWood, reef, desert, polarNight, blossomVale, sunkenTemple];

const caveWall = soft('M0 0h70l-22 130l14 90l-30 130l12 110l-20 120H0z', '#1c1038', 10);

export const cavern = () => [
    sky('#180c30', '#302060', '#504090'),
    glow(270, 450, 260, '#48d8e8', 0.55),
    rockTeeth(150, 240, '#382870', 8),
    graded(box(0, 0, 540, 156), '#201444', '#382870'),
    rockTeeth(520, -170, '#443884', 9),
    rockTeeth(0, 230, '#241648', 6),
    [at(150, 508, crystals('#b070ff'), 0.7), at(400, 508, crystals('#48d8ff'), 0.6)],
    ground('#68589c', '#403070', '#1c1038'),
    strewn(30, field, among(['#30225c', '#70609c'], pebble)),
    [caveWall, at(540, 0, flipped(caveWall))],
    wings(at(30, 20, torch()), at(30, 28, torch()), 1.1),
    [
        at(44, 730, crystals('#e070ff'), 1.15),
        at(498, 722, crystals('#48e0ff'), 1.05),
        at(110, 770, toadstool('#48e0c0'), 0.5),
    ],
    rockTeeth(900, -90, '#140a28', 10),
    flat(box(0, 896, 540, 64), '#140a28'),
];

/** Behind the scrolling column of caves, so it has no horizon and keeps its middle quiet. */
export const caveMap = () => [
    graded(box(0, 0, 540, 960), '#4a3884', '#342466', '#1e1240'),
    strewn(
        26,
        [0, 0, 540, 960],
        (i) => soft('M-50 0l14 -22l52 -6l34 18l-10 24l-62 6z', i % 2 ? '#ffffff08' : '#10062818', 0),
        [1, 1.5],
    ),
    strewn(50, [0, 0, 540, 960], among(['#281a54', '#584890'], pebble), [0.7, 1.1]),
    times(18, (i) =>
        at(i % 2 ? 544 : -4, 70 + 54 * i, rock(i % 3 ? '#2c1e58' : '#24164c', '#584894'), 2.2 + (i % 3) * 0.4),
    ),
    ['#e070ff', '#48e0ff', '#ffc048', '#60f0a8', '#ff6890', '#48e0ff'].map((colour, i) =>
        at(i % 2 ? 510 : 30, 190 + 140 * i, crystals(colour), 0.7),
    ),
    rockTeeth(0, 110, '#1c1038', 10),
];
