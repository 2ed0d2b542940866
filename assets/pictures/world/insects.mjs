// Monsters with shells, feelers or too many legs. See anatomy.mjs for what a family holds.

import { antennae, arms, blush } from './anatomy.mjs';
import {
    at,
    bone,
    both,
    dark,
    flat,
    flipped,
    ink,
    light,
    limb,
    line,
    mix,
    oval,
    part,
    shine,
    small,
    spots,
    whole,
} from './pen.mjs';

const rings = (colour, ...heights) => heights.map((y) => line(`M-60 ${y - 10}Q0 ${y + 12} 60 ${y - 10}`, colour, 3));

const walkingLegs = (skin) =>
    both(limb('M22 156L54 162L64 196h8', dark(skin, 0.2), 6), limb('M14 170L32 176L32 196h9', dark(skin, 0.2), 7));

export const ants = {
    skins: ['#e8663c', '#b9783f', '#7f8ce0', '#f0b03a', '#5fbf6a', '#d0305a'],
    hat: [60, 1],
    hand: [66, 138],
    cape: 122,
    draw({ skin, face, weapon }) {
        const { behind, fists } = arms([18, 138], [66, 138], skin, 7);
        return [
            at(
                -40,
                156,
                [
                    part(oval(0, 0, 38, 27), skin, {
                        markings: line('M-20 -30q-10 30 0 60M-2 -30q-10 30 0 60', dark(skin), 5),
                    }),
                    shine(-16, -14, 8, -15),
                ],
                1,
                22,
            ),
            walkingLegs(skin),
            behind,
            part(oval(0, 154, 25, 30), skin, {
                markings: [flat(oval(0, 158, 15, 22), light(skin)), rings(dark(skin), 152, 164)],
            }),
            antennae(skin, 60),
            part(whole('M0 48C32 48 52 66 52 92C52 118 26 136 0 136'), skin),
            shine(-30, 64, 9),
            blush(37, 107),
            face(90, 1.12),
            both(small('M27 120C42 128 32 146 12 146Q24 137 18 128z', bone)),
            fists(weapon),
        ];
    },
};

export const flies = {
    skins: ['#6f86b8', '#8a9a48', '#e8b030', '#a0705a', '#9a62d0', '#3fae7a'],
    hat: [60, 0.9],
    draw: ({ skin, eyes, mouth }) => [
        both(
            [
                [-8, 0.72],
                [-42, 1],
            ].map(([angle, size]) => at(22, 124, insectWing, size, angle)),
        ),
        walkingLegs(skin),
        part(oval(0, 152, 36, 36), skin, {
            markings: [150, 170].map((y) => line(`M-40 ${y - 6}Q0 ${y + 12} 40 ${y - 6}`, dark(skin, 0.5), 8)),
        }),
        both(limb('M30 138Q34 156 10 152', skin, 6), small(oval(8, 151, 6), skin)),
        line('M-8 56l-5 -14M0 54v-16M8 56l5 -14', ink, 2.6),
        part(oval(0, 96, 46, 42), skin),
        both(part(oval(25, 86, 24, 25), '#e8484a'), shine(36, 72, 5, 40)),
        eyes(88, 1.15, 20),
        mouth(116, 0.9),
    ],
};

export const insectWing = [
    part('M0 0C24 -30 92 -34 96 -6C96 20 34 18 0 0z', '#c8efff', { depth: 3 }),
    line('M6 -1Q50 -8 90 -8M36 -5Q54 -18 72 -21M42 -5Q58 6 76 6', '#7fb4dc', 1.6),
];

export const grasshoppers = {
    skins: ['#7fd04a', '#3fb88a', '#d8c044', '#c98a4a', '#58b4e0', '#2fa04a'],
    hat: [56, 0.9],
    hand: [56, 142],
    cape: 120,
    draw({ skin, eyes, mouth, weapon }) {
        const { behind, fists } = arms([16, 138], [56, 142], skin, 6);
        return [
            both(
                limb('M76 106L80 195h14', dark(skin, 0.15), 6),
                line('M83 140l7 -4M84 156l7 -4M84 172l7 -4'),
                part('M14 178C22 140 56 104 78 100C82 122 56 172 24 186z', skin),
            ),
            both(limb('M12 172L18 196h9', skin, 6)),
            behind,
            part(oval(0, 152, 25, 35), skin, {
                markings: [flat(oval(0, 156, 16, 30), light(skin, 0.6)), rings(dark(skin), 146, 158, 170)],
            }),
            both(limb('M12 52C16 16 42 8 62 20', dark(skin), 2.5)),
            part(whole('M0 44C30 44 44 62 42 86C40 112 24 134 0 134'), skin),
            shine(-22, 57, 8),
            eyes(82, 1.2, 17),
            mouth(110, 0.95),
            fists(weapon),
        ];
    },
};

export const crabs = {
    skins: ['#f2603c', '#e8b060', '#48a8e8', '#e86ab0', '#3fc4a8', '#d8283c'],
    hat: [84, 1],
    cape: 116,
    draw: ({ skin, face }) => [
        both(
            ['M48 150Q84 146 92 182', 'M44 160Q72 160 76 194', 'M34 170Q54 174 54 195'].map((leg) =>
                limb(leg, dark(skin, 0.1), 8),
            ),
        ),
        both(
            limb('M50 134Q78 132 76 104', skin, 11),
            part('M74 112C42 104 46 60 68 46Q66 70 76 80Q88 70 86 52C108 68 106 108 74 112z', skin),
            shine(60, 78, 7, -75),
        ),
        part(whole('M0 76Q26 76 42 88L54 86L55 100L67 104L63 116Q70 128 66 142C60 170 30 182 0 182'), skin, {
            markings: [
                flat(oval(0, 186, 52, 26), light(skin, 0.6)),
                both(spots(light(skin), [48, 122, 3], [54, 134, 2.2], [45, 136, 2])),
            ],
        }),
        shine(-30, 93, 9, -25),
        face(118, 1.15),
    ],
};

export const butterflies = {
    skins: ['#48b4f5', '#ff86c0', '#5fd8a0', '#ffd23a', '#b07af5', '#ff7a1f'],
    hat: [76, 0.8],
    draw({ skin, face }) {
        const fur = mix(skin, '#6a4b9a', 0.6);
        const wing = (outline, ...marks) =>
            part(outline, skin, {
                markings: [line(outline, dark(skin, 0.65), 13), spots(light(skin, 0.75), ...marks)],
            });
        return [
            both(
                wing('M10 132C50 116 92 134 86 166C78 202 28 190 10 150z', [62, 160, 10], [44, 168, 4]),
                wing('M10 122C20 62 66 26 96 38C112 70 92 132 10 136z', [72, 72, 14], [66, 104, 6]),
                spots(dark(skin, 0.5), [72, 72, 7], [62, 160, 4.5]),
            ),
            both(limb('M8 180L14 197h6', fur, 4)),
            part(oval(0, 158, 19, 33), fur, { markings: rings(light(fur), 150, 162, 174) }),
            at(0, 22, antennae(fur, 70), 0.75),
            part(oval(0, 104, 38, 36), light(fur, 0.3)),
            face(100, 0.9),
        ];
    },
};

export const beetles = {
    skins: ['#3fb86a', '#4a7fe8', '#a8703c', '#e8484a', '#9a5ae0', '#e8a820'],
    hat: [84, 0.9],
    hand: [76, 138],
    cape: 104,
    draw({ skin, face, weapon }) {
        const plate = mix(skin, '#4a3a66', 0.5);
        const { behind, fists } = arms([36, 140], [76, 138], plate, 8);
        const wingCase = part('M0 82C48 74 76 120 62 172Q40 186 0 170z', skin, {
            markings: spots(dark(skin, 0.45), [54, 122, 6], [50, 158, 7]),
        });
        return [
            [wingCase, flipped(wingCase), shine(-50, 108, 9, -60)],
            walkingLegs(plate),
            behind,
            part(oval(0, 158, 33, 30), light(skin, 0.4), { markings: rings(dark(skin), 156, 168, 179) }),
            both(
                part('M20 86C32 72 36 60 30 52L20 54L26 42Q20 32 12 28C54 24 66 66 38 98z', dark(skin, 0.2), {
                    depth: 3,
                }),
            ),
            part(oval(0, 110, 44, 37), light(plate, 0.2)),
            face(106, 1),
            fists(weapon),
        ];
    },
};

export const worms = {
    skins: ['#ff9db0', '#d8a868', '#9ad05a', '#9aa8e0', '#e87a4a', '#b060d8'],
    hat: [56, 0.95],
    cape: 118,
    draw({ skin, face }) {
        const segment = (x, y, rx, ry) => [part(oval(x, y, rx, ry), skin), shine(x - rx / 3, y - ry / 2, rx / 4, -15)];
        const patch = [small('M-9 -8h18v16h-18z', '#f2e0b0'), line('M-12 -3h6M-12 3h6M6 -3h6M6 3h6', ink, 1.3)];
        return [
            [
                [86, 140, 9, 11],
                [82, 158, 14, 15],
                [68, 177, 20, 20],
                [40, 179, 25, 21],
                [6, 176, 31, 24],
                [-16, 156, 32, 22],
            ].map((size) => segment(...size)),
            at(38, 180, patch, 0.9, 15),
            segment(-10, 134, 33, 21),
            part(oval(0, 86, 46, 42), skin),
            shine(-25, 59, 9),
            small('M22 128l20 30l-8 -2l-2 8l-7 -5l-6 5l-8 -32z', '#7a68a8'),
            small('M-38 112Q0 134 34 114l2 14Q0 150 -42 126z', '#8f7cc0'),
            face(82, 1.05),
        ];
    },
};
