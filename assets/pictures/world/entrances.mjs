// The mouths of the caves, 200 units wide and standing on the origin.

import {
    at,
    bone,
    both,
    box,
    dark,
    figure,
    flat,
    glow,
    graded,
    ink,
    inside,
    light,
    limb,
    line,
    part,
    small,
    soft,
    spots,
    whole,
    wood,
} from './pen.mjs';
import { crystals, toadstool, tuft } from './scenery.mjs';

const mound = 'M-90 -8L-82 -62L-62 -78L-52 -118L-14 -146L24 -138L56 -112L64 -80L82 -58L90 -8Q0 6 -90 -8z';
const mouth = whole('M0 -92C28 -92 40 -62 40 -2L0 -1');

function entrance({ stone, lamp, cover, trim }) {
    const facets = [
        flat('M-62 -78L-52 -118L-14 -146L24 -138L56 -112L10 -116L-28 -104z', light(stone, 0.35)),
        flat('M56 -112L64 -80L82 -58L90 0H54L50 -70z', dark(stone), 0.6),
        line('M-62 -78l12 14l-8 22M64 -80l-12 10M-28 -104l38 -12l46 4', dark(stone, 0.45), 2),
    ];
    return figure(
        part(mound, stone, { markings: [facets, cover] }),
        graded(mouth, ink, dark(lamp, 0.8)),
        inside(mouth, glow(0, 4, 50, lamp, 0.9), both(soft('M7 -46l14 -7q0 12 -14 7z', light(lamp), 2))),
        line(mouth),
        both(small('M44 0l4 -16l14 -6l14 8l4 14z', stone)),
        trim,
    );
}

const cap = (colour) =>
    part('M-70 -150H70V-96q-10 12 -20 -4q-10 14 -22 -6q-14 12 -28 -4q-12 16 -26 4q-10 22 -22 8q-10 16 -22 0z', colour, {
        depth: 4,
    });
const teeth = (colour) => both(small('M3 -93l7 20l9 -16z', colour), small('M20 -88l8 30l8 -16z', colour));
const timbers = [
    both(limb('M40 -4L36 -84', wood, 10)),
    small(box(-50, -96, 100, 15, 4), wood),
    spots(ink, [-37, -89, 2], [37, -89, 2]),
];
const beside = (left, right, size) => [at(-72, -2, left, size), at(74, -2, right, size * 0.8)];

export const plainEntrance = entrance({ stone: '#8d9bb3', lamp: '#ffd23a' });

/** From the shallowest caves to the deepest: moss, ice, crystal, fire. */
export const entrances = [
    {
        stone: '#9a98a8',
        lamp: '#ffd23a',
        cover: cap('#68c840'),
        trim: [timbers, beside(toadstool('#e8483c'), at(0, 0, tuft('#68c840'), 3), 0.6)],
    },
    {
        stone: '#78a8e0',
        lamp: '#60e8ff',
        cover: cap('#f4faff'),
        trim: [teeth('#d8f4ff'), beside(crystals('#a0ecff', 0), crystals('#a0ecff', 0), 0.75)],
    },
    {
        stone: '#8868c8',
        lamp: '#ff78f0',
        trim: [at(4, -112, crystals('#ff88e8', 0), 0.9), beside(crystals('#58e8ff', 0), crystals('#ff88e8', 0), 0.8)],
    },
    {
        stone: '#68485c',
        lamp: '#ff6a20',
        cover: [
            line('M-8 -146l-8 22l-24 14l-10 34l-16 20M20 -138l8 26l24 22l6 34l14 14', '#ff6a20', 6),
            line('M-8 -146l-8 22l-24 14M20 -138l8 26l24 22', '#ffe25a', 2),
        ],
        trim: [teeth(bone), both(part('M44 -104C78 -106 88 -136 76 -166C70 -142 56 -132 36 -126z', bone))],
    },
].map(entrance);
