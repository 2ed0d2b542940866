// The ground under the monster, 400 x 150, with the feet at the origin: 200 from the left and 62 from the top.
// Terrains change with the monster's family and backgrounds do not, so each is a raised stage that suits any land.

import { at, dark, flat, graded, inside, light, line, oval, soft, star, times } from './pen.mjs';
import { coral, crystals, flower, leaf, rock, strewn, toadstool, tuft } from './scenery.mjs';

export const terrainView = [-200, -62, 400, 150];

const surface = oval(0, 0, 180, 52);

/** Things set around the rim, from one angle to another: 0 is the right end and 90 the front. */
const around = (count, from, to, draw) =>
    times(count, (i) => {
        const angle = ((from + ((to - from) * i) / (count - 1)) * Math.PI) / 180;
        return at(Math.round(176 * Math.cos(angle)), Math.round(50 * Math.sin(angle)), draw(i));
    });

function stage({ top, rim, side, pattern, trim }) {
    const wall = 'M-180 0v20a180 52 0 0 0 360 0v-20z';
    return [
        flat(oval(0, 30, 198, 56), '#20104a', 0.22),
        graded(wall, side, side, dark(side)),
        inside(
            wall,
            around(13, 8, 172, (i) => line(`M0 0l${i % 2 ? 3 : -3} 14v14`, dark(side, 0.4), 2)),
        ),
        flat(surface, rim),
        graded(oval(0, -1, 164, 44), light(top, 0.3), top),
        inside(oval(0, -1, 164, 44), pattern),
        flat(oval(0, 2, 92, 17), '#20104a', 0.18),
        trim,
    ];
}

const speckles = (colour) => strewn(16, [-150, -36, 150, 38], () => flat(oval(0, 0, 6, 2.2), colour));
const overhang = (colour) => around(24, 4, 176, (i) => flat(oval(0, 2, 12, 6 + (i % 3) * 2), colour));
const icicles = (colour) =>
    around(19, 8, 172, (i) => soft(`M-6 2l6 ${14 + (i % 3) * 6}l6 ${-14 - (i % 3) * 6}z`, colour, 2));
const ends = (left, right, size) => [at(-160, -4, left, size), at(162, 2, right, size * 0.85)];
const rings = (colour, ...sizes) => sizes.map((size) => line(oval(0, -1, size, size * 0.27), colour, 2));
const paving = (colour) => [
    rings(colour, 60, 116),
    line('M-164 -1h104M60 -1h104M-90 -40l58 25M90 -40l-58 25M-90 38l58 -25M90 38l-58 -25M0 15v30M0 -17v-30', colour, 2),
];
const runes = (colour) => [
    rings(colour, 112, 146),
    at(0, -1, `<g transform="scale(1 .27)">${line(star(0, 0, 8, 146, 112), colour, 4)}</g>`),
];

const turf = (grass, blooms) => [
    overhang(grass),
    around(15, 180, 360, () => at(0, 3, tuft(grass), 0.75)),
    around(7, 15, 165, (i) => (i % 2 ? tuft(dark(grass, 0.15)) : flower(blooms))),
];

export const terrains = [
    { top: '#e8c078', rim: '#68c840', side: '#a86a3c', pattern: speckles('#cc9c58'), trim: turf('#68c840', '#ffffff') },
    {
        top: '#a8dcf8',
        rim: '#ffffff',
        side: '#6898d8',
        pattern: line('M-120 20l70 -50M-90 24l40 -30M60 30l70 -50', '#ffffff90', 6),
        trim: [icicles('#d8f0ff'), overhang('#ffffff')],
    },
    {
        top: '#eabc78',
        rim: '#9a5c30',
        side: '#84492a',
        pattern: rings('#c8944e', 30, 62, 92, 120, 146),
        trim: [
            around(6, 20, 160, (i) => at(0, -4, leaf(i % 2 ? '#e8502c' : '#ffb030'), 0.9, 70 + i * 50)),
            ends(toadstool('#e8483c'), toadstool('#f09030'), 0.6),
        ],
    },
    {
        top: '#f8e4a8',
        rim: '#ecc888',
        side: '#6890b8',
        pattern: speckles('#dcbc80'),
        trim: [
            overhang('#ecc888'),
            ends(coral('#ff7098'), coral('#ffa048'), 0.55),
            at(104, 30, soft(star(0, 0, 5, 10, 4), '#ff7050', 4)),
        ],
    },
    {
        top: '#f0c080',
        rim: '#d89050',
        side: '#b86c40',
        pattern: paving('#cc9050'),
        trim: ends(rock('#c88060'), tuft('#78a040'), 0.8),
    },
    {
        top: '#7898e8',
        rim: '#c8e4ff',
        side: '#4858b0',
        pattern: runes('#c8f8ff'),
        trim: [icicles('#c8e4ff'), ends(crystals('#78e0ff'), crystals('#b0a0ff'), 0.55)],
    },
    { top: '#e4dcec', rim: '#80d468', side: '#9890b0', pattern: paving('#b8b0cc'), trim: turf('#80d468', '#ffa0cc') },
    {
        top: '#58a8c0',
        rim: '#e8c868',
        side: '#3868a0',
        pattern: runes('#a0fff0'),
        trim: ends(coral('#f070d0'), crystals('#60f5d8'), 0.55),
    },
].map(stage);

export const caveTerrain = stage({
    top: '#6a589c',
    rim: '#8878b8',
    side: '#443474',
    pattern: runes('#ffb048'),
    trim: ends(crystals('#48e0ff'), crystals('#e070ff'), 0.55),
});
