// The ground under the monster, 400 x 150, with the feet at the origin: 200 from the left and 62 from the top.
// Terrains change with the monster's family and backgrounds with the part of the table; every land has its own
// version of each terrain, so that the stage is always made of the ground around it.

import { at, dark, flat, graded, inside, light, line, oval, soft, star, times } from './pen.mjs';
import { cactus, coral, crystals, flower, leaf, rock, strewn, toadstool, tuft } from './scenery.mjs';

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

const streaks = (colour) => line('M-120 20l70 -50M-90 24l40 -30M60 30l70 -50M100 28l34 -24', colour, 6);
const starfish = (colour) => at(104, 30, soft(star(0, 0, 5, 10, 4), colour, 4));

// Each land has the materials that its ground is made of (the slick one shines, or is mown, in its `sheen`), the
// colour of its magic, what grows along the rim (`edge`) and the two things that stand at the ends (`ends`).
const lands = [
    {
        // The meadow.
        earth: { top: '#e8c078', rim: '#68c840', side: '#a86a3c' },
        slick: { top: '#98dc68', rim: '#58b838', side: '#a86a3c', sheen: '#78c04c' },
        wood: { top: '#eabc78', rim: '#68c840', side: '#84492a' },
        stone: { top: '#e4dcec', rim: '#68c840', side: '#9890b0' },
        magic: '#ffffff',
        edge: turf('#68c840', '#ffffff'),
        ends: ends(rock('#a0a8c0'), tuft('#48a838'), 0.8),
    },
    {
        // The snowfield.
        earth: { top: '#f2f6ff', rim: '#ffffff', side: '#7fa4e0' },
        slick: { top: '#a8dcf8', rim: '#ffffff', side: '#6898d8', sheen: '#ffffff90' },
        wood: { top: '#eabc78', rim: '#ffffff', side: '#84492a' },
        stone: { top: '#d4e0f2', rim: '#ffffff', side: '#8898c0' },
        magic: '#6ab8f0',
        edge: [icicles('#d8f0ff'), overhang('#ffffff')],
        ends: ends(crystals('#9fe4ff'), rock('#b4c8ec', '#ffffff'), 0.6),
    },
    {
        // The autumn wood.
        earth: { top: '#e4b468', rim: '#c8983c', side: '#8a5030' },
        slick: { top: '#f0cc60', rim: '#e0a040', side: '#8a5030', sheen: '#d8a840' },
        wood: { top: '#eabc78', rim: '#9a5c30', side: '#84492a' },
        stone: { top: '#e4d4c4', rim: '#c8983c', side: '#9a7a6a' },
        magic: '#fff0a0',
        edge: [
            overhang('#c8983c'),
            around(6, 20, 160, (i) => at(0, -4, leaf(i % 2 ? '#e8502c' : '#ffb030'), 0.9, 70 + i * 50)),
        ],
        ends: ends(toadstool('#e8483c'), toadstool('#f09030'), 0.6),
    },
    {
        // The reef.
        earth: { top: '#f8e4a8', rim: '#ecc888', side: '#6890b8' },
        slick: { top: '#88dcd8', rim: '#f5e8b0', side: '#2f88a8', sheen: '#ffffff90' },
        wood: { top: '#ead4a8', rim: '#ecc888', side: '#8a6848' },
        stone: { top: '#a8d4cc', rim: '#ecc888', side: '#3878a0' },
        magic: '#ffffff',
        edge: [overhang('#ecc888'), starfish('#ff7050')],
        ends: ends(coral('#ff7098'), coral('#ffa048'), 0.55),
    },
    {
        // The desert.
        earth: { top: '#ffe090', rim: '#f0b058', side: '#c06a38' },
        slick: { top: '#ffd47a', rim: '#e8a048', side: '#c06a38', sheen: '#e8a858' },
        wood: { top: '#f0c888', rim: '#d89050', side: '#a0603a' },
        stone: { top: '#f0c080', rim: '#d89050', side: '#b86c40' },
        magic: '#fff4c0',
        edge: overhang('#f0b058'),
        ends: ends(rock('#c88060'), cactus('#48a858'), 0.6),
    },
    {
        // The polar night.
        earth: { top: '#c8dcff', rim: '#e4eeff', side: '#3848a0' },
        slick: { top: '#7898e8', rim: '#c8e4ff', side: '#4858b0', sheen: '#ffffff90' },
        wood: { top: '#c8a888', rim: '#e4eeff', side: '#5a4a6a' },
        stone: { top: '#8c9cdc', rim: '#c8e4ff', side: '#384890' },
        magic: '#c8f8ff',
        edge: icicles('#c8e4ff'),
        ends: ends(crystals('#78e0ff'), crystals('#b0a0ff'), 0.55),
    },
    {
        // The blossom vale.
        earth: { top: '#f2d4a4', rim: '#80d468', side: '#a0705a' },
        slick: { top: '#b8ec88', rim: '#68c868', side: '#a0705a', sheen: '#98d070' },
        wood: { top: '#f4cca4', rim: '#80d468', side: '#8a5048' },
        stone: { top: '#e4dcec', rim: '#80d468', side: '#9890b0' },
        magic: '#ffd0ec',
        edge: turf('#80d468', '#ffa0cc'),
        ends: ends(rock('#a8a8c8'), toadstool('#ff88c0'), 0.7),
    },
    {
        // The sunken temple.
        earth: { top: '#a8dcd0', rim: '#78b8b8', side: '#3868a0' },
        slick: { top: '#58a8c0', rim: '#e8c868', side: '#3868a0', sheen: '#a0fff060' },
        wood: { top: '#b0c8b8', rim: '#5a9a90', side: '#3a5a70' },
        stone: { top: '#78b0d8', rim: '#e8c868', side: '#3868a0' },
        magic: '#a0fff0',
        edge: overhang('#78b8b8'),
        ends: ends(coral('#f070d0'), crystals('#60f5d8'), 0.55),
    },
];

// The terrains of the monster table, the same eight in every land, each made of that land's ground.
const kinds = [
    (land) => ({ ...land.earth, pattern: speckles(dark(land.earth.top, 0.12)), trim: land.edge }),
    (land) => ({ ...land.slick, pattern: streaks(land.slick.sheen), trim: land.edge }),
    (land) => ({ ...land.wood, pattern: rings(dark(land.wood.top, 0.14), 30, 62, 92, 120, 146), trim: land.ends }),
    (land) => ({ ...land.earth, pattern: speckles(dark(land.earth.top, 0.12)), trim: land.ends }),
    (land) => ({ ...land.stone, pattern: paving(dark(land.stone.top, 0.14)), trim: land.ends }),
    (land) => ({ ...land.stone, pattern: runes(land.magic), trim: land.edge }),
    (land) => ({ ...land.stone, pattern: paving(dark(land.stone.top, 0.14)), trim: land.edge }),
    (land) => ({ ...land.slick, pattern: runes(land.magic), trim: land.ends }),
];

/** By land (the background it is shown in), then by the monster table's terrain. */
export const terrains = lands.map((land) => kinds.map((kind) => stage(kind(land))));

export const caveTerrain = stage({
    top: '#6a589c',
    rim: '#8878b8',
    side: '#443474',
    pattern: runes('#ffb048'),
    trim: ends(crystals('#48e0ff'), crystals('#e070ff'), 0.55),
});
