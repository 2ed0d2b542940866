// Monsters that ought to be food or furniture, and the folk of the wilds. See anatomy.mjs for what a family holds.

import { arms, biped, blush, feet, limbed, pink } from './anatomy.mjs';
import {
    bone,
    both,
    box,
    dark,
    flat,
    gold,
    ink,
    inked,
    light,
    limb,
    line,
    mix,
    oval,
    part,
    shine,
    small,
    spots,
    times,
    whole,
} from './pen.mjs';

const leaf = '#4fb83c';
const allHead = { hand: [76, 140], cape: 108 };
const belt = [line('M-40 166Q0 176 40 166', '#5a3420', 8), inked(box(-7, 164, 14, 13, 3), gold)];

export const goblins = {
    skins: ['#84c844', '#b0b848', '#50b090', '#7a9ad0', '#b080c8', '#d85040'],
    hat: [60, 1.05],
    hand: [62, 146],
    cape: 122,
    draw: ({ skin, eyes, mouth, weapon }) => [
        biped(
            { skin, weapon, clothes: '#a8703c', markings: [line('M-24 130L26 168', '#5a3420', 6), belt] },
            both(
                part('M40 78Q66 60 92 60Q80 102 42 106z', skin, {
                    depth: 4,
                    markings: flat('M48 86Q64 72 80 69Q70 92 48 98z', mix(skin, pink, 0.6)),
                }),
            ),
            line(oval(-66, 101, 5), gold, 2.6),
            small('M-12 54l-4 -16l12 8l6 -16l5 16l10 -7l-4 15z', dark(skin, 0.6)),
            part(whole('M0 50C32 50 48 68 48 94C50 122 24 138 0 138'), skin, {
                markings: spots(dark(skin, 0.15), [30, 66, 3], [37, 74, 2]),
            }),
            shine(-26, 64, 8),
            eyes(87, 1.05, 18),
            mouth(116, 1),
            small(whole('M0 92Q5 92 9 106Q8 113 0 114'), mix(skin, pink, 0.25)),
        ),
    ],
};

export const elves = {
    skins: ['#3fa858', '#3f80d8', '#d85aa0', '#d87a30', '#30b0b0', '#6a3fc0'],
    hat: [58, 1.1],
    hand: [62, 146],
    cape: 122,
    draw({ skin: robe, face, weapon }) {
        const skin = '#ffd9b8';
        const hair = light(mix(robe, gold, 0.25), 0.55);
        return [
            part(whole('M0 44C40 44 54 70 52 104Q52 130 60 146L0 150'), dark(hair, 0.12)),
            biped(
                {
                    skin,
                    weapon,
                    clothes: robe,
                    shoes: dark(robe),
                    markings: [line('M-16 132L0 154L16 132', gold, 4), belt],
                },
                both(
                    part('M38 88Q60 74 80 62Q72 102 40 110z', skin, {
                        depth: 3,
                        markings: flat('M46 94L69 76Q62 96 46 102z', pink),
                    }),
                ),
                part(whole('M0 52C30 52 44 70 44 94C44 120 18 136 0 136'), skin),
                blush(30, 112),
                part('M-47 96C-56 30 56 30 47 96Q40 72 14 62Q0 78 -18 72Q-38 76 -47 96z', hair, { depth: 3 }),
                shine(-22, 57, 9, -25),
                face(97, 0.95),
            ),
        ];
    },
};

export const mushrooms = {
    skins: ['#f2483c', '#b8783f', '#9a5ae0', '#48a8f0', '#f2b030', '#d82878'],
    hat: [46, 0.95],
    hand: [68, 156],
    cape: 112,
    draw({ skin, face, weapon }) {
        const stalk = '#fbe8c4';
        const { behind, fists } = arms([30, 150], [68, 156], stalk);
        const dots = spots(
            '#fffaf0',
            [-46, 70, 14],
            [2, 60, 12],
            [48, 74, 15],
            [-16, 88, 6],
            [22, 90, 5],
            [-72, 98, 8],
            [76, 100, 7],
        );
        return [
            feet(dark(stalk, 0.15)),
            behind,
            small(oval(0, 106, 70, 14), '#d8b088'),
            part(whole('M0 100L32 100C36 130 46 150 42 172Q38 190 0 190'), stalk, {
                markings: flat(oval(0, 104, 50, 14), ink, 0.2),
            }),
            part(whole('M0 34C48 34 80 66 82 98Q80 112 58 108Q30 102 0 102'), skin, { markings: dots }),
            shine(-28, 47, 10, -22),
            face(136, 1),
            fists(weapon),
        ];
    },
};

export const tomatoes = {
    ...allHead,
    skins: ['#f2483c', '#8fcc44', '#ffc030', '#ff8030', '#a04888', '#d01838'],
    hat: [72, 1.1],
    draw: ({ skin, face, weapon }) =>
        limbed(
            leaf,
            weapon,
            part(whole('M0 68C36 54 66 82 66 120C66 160 36 178 0 178'), skin, { depth: 9 }),
            shine(-44, 96, 12, -55),
            limb('M0 66Q-2 50 8 44', dark(leaf, 0.15), 7),
            small(whole('M0 62L22 54L20 64Q38 62 48 76L24 76L26 90L8 79L0 92'), leaf),
            blush(44, 138),
            face(118, 1.25),
        ),
};

export const onions = {
    ...allHead,
    skins: ['#e8b068', '#f2ecd8', '#c060a8', '#a8d080', '#8a88d8', '#6a3fa0'],
    hat: [72, 0.9],
    draw: ({ skin, face, weapon }) =>
        limbed(
            light(skin, 0.3),
            weapon,
            both(small('M2 60Q10 30 34 24Q22 42 10 64z', leaf)),
            small(whole('M0 16Q10 38 6 62L0 62'), leaf),
            part(whole('M0 54L10 52C16 76 64 80 64 128C64 162 34 180 0 180'), skin, {
                depth: 8,
                markings: both(line('M6 58C12 84 50 90 50 128Q50 160 24 178M2 60Q6 80 18 94', dark(skin, 0.2), 1.8)),
            }),
            shine(-40, 102, 10, -50),
            face(122, 1.2),
        ),
};

export const pumpkins = {
    ...allHead,
    skins: ['#ff9020', '#f2c840', '#6ab060', '#e8e4d8', '#9a68d0', '#f2581a'],
    hat: [72, 1.15],
    draw: ({ skin, face, weapon }) =>
        limbed(
            dark(leaf, 0.15),
            weapon,
            small('M-8 74Q-8 52 2 42l14 6Q8 58 10 74z', '#7a8a38'),
            limb('M8 64q22 -22 30 -8q2 10 -8 6', leaf, 2.5),
            both(part(oval(38, 124, 31, 50), dark(skin, 0.08))),
            part(whole('M0 70C28 58 50 90 50 124C50 160 28 186 0 178'), skin, {
                depth: 8,
                markings: both(line('M8 70C32 96 32 152 10 180', dark(skin, 0.16), 2.4)),
            }),
            shine(-30, 86, 9, -55),
            face(116, 1.28),
        ),
};

export const pizzas = {
    ...allHead,
    skins: ['#ffd04a', '#fff0b8', '#b8d860', '#ff9a48', '#d8a0e0', '#ff6a3a'],
    hat: [54, 1.05],
    draw({ skin, face, weapon }) {
        const { behind, fists } = arms([30, 130], [76, 140], '#e0a050', 8);
        const slice = ([x, y, size]) => [
            small(oval(x, y, size), '#d8383c'),
            spots('#ff9a8a', [x - 2, y - 2, 1.5], [x + 3, y + 1, 1.2]),
        ];
        return [
            both(limb('M10 160L22 190', '#e0a050', 9)),
            feet('#b8703a', 24),
            behind,
            part(
                'M-62 70H62L50 104q6 22 -3 22q-4 0 -5 -6L10 182Q0 192 -10 182L-32 138q-2 14 -8 12q-6 -4 -2 -28z',
                skin,
                {
                    markings: [
                        [
                            [-42, 88, 9],
                            [44, 86, 9],
                            [2, 163, 9],
                        ].map(slice),
                        line('M-16 150l5 4M20 146l-3 6M-3 80l7 2', leaf, 4),
                        line('M-62 76Q0 56 62 76', '#e8483c', 9),
                    ],
                },
            ),
            limb('M-58 66Q0 42 58 66', '#e0a050', 20),
            shine(-30, 53, 9, -12),
            face(104, 1.08),
            fists(weapon),
        ];
    },
};

export const slimes = {
    skins: ['#6ad83c', '#c09048', '#48c0f5', '#ff80b8', '#ffd030', '#9a48e0'],
    hat: [74, 1.1],
    hand: [74, 152],
    cape: 112,
    draw: ({ skin, face, weapon }) => [
        part(whole('M0 64C44 64 62 108 66 150Q68 170 82 180C96 198 64 202 52 197Q36 203 22 198Q10 201 0 200'), skin, {
            depth: 10,
            markings: [
                flat(oval(0, 176, 46, 16), light(skin), 0.45),
                spots(light(skin, 0.55), [44, 160, 6], [52, 176, 3], [-48, 168, 5], [34, 92, 4], [-38, 180, 2.6]),
            ],
        }),
        shine(-30, 88, 14, -48),
        spots('#ffffffaa', [-45, 110, 3.4]),
        weapon,
        both(small(oval(71, 152, 12, 11), skin)),
        small(oval(-82, 118, 5, 6), skin),
        face(126, 1.3),
    ],
};

export const skulls = {
    skins: ['#f8f0dc', '#d8c090', '#a8dcb0', '#a8ccf0', '#c8a8e8', '#ffd860'],
    hat: [54, 1.15],
    hand: [66, 150],
    cape: 122,
    draw({ skin, eyes, weapon }) {
        const { behind, fists } = arms([20, 148], [66, 150], skin, 6);
        return [
            both(limb('M12 176L20 192', skin, 6)),
            feet(skin, 22, 0.85),
            behind,
            part(oval(0, 158, 24, 22), '#43305a'),
            ['M0 140v38', 'M-20 152Q0 160 20 152', 'M-18 164Q0 171 18 164', 'M-13 177Q0 182 13 177'].map((rib) =>
                limb(rib, skin, 4),
            ),
            part(box(-28, 116, 56, 30, 12), skin, { depth: 3, markings: flat(box(-22, 118, 44, 18, 6), ink) }),
            part(whole('M0 40C36 40 56 60 56 86Q56 112 34 116L30 124L0 124'), skin),
            times(5, (i) => inked(box(-22.5 + 9 * i, 119, 9, 12, 3), '#ffffff', 1.6)),
            line('M26 45l-5 11l7 5l-4 8', ink, 1.8),
            shine(-31, 55, 9),
            both(flat(oval(22, 88, 18, 18), '#43305a')),
            eyes(89, 1, 21),
            inked(whole('M0 101L6 112L0 111'), ink),
            fists(weapon),
        ];
    },
};

export const chests = {
    skins: ['#b8682f', '#d8a860', '#7a9a58', '#8494b8', '#5a68c8', '#a82848'],
    hat: [56, 1.1],
    hand: [80, 152],
    cape: 108,
    draw({ skin, eyes, weapon }) {
        const { behind, fists } = arms([52, 156], [80, 152], dark(skin, 0.2), 8);
        const planks = (...heights) => heights.map((y) => line(`M-70 ${y}h140`, dark(skin), 1.8));
        const teeth = (y, length) =>
            times(7, (i) =>
                inked(
                    `M${-52.5 + 15 * i} ${y}l7.5 ${length * (i % 2 ? 0.7 : 1)}l7.5 ${-length * (i % 2 ? 0.7 : 1)}z`,
                    bone,
                    1.6,
                ),
            );
        return [
            feet(dark(skin), 36),
            behind,
            inked(box(-54, 104, 108, 50, 6), '#5a0f2c'),
            [-36, -22, 30, 40].map((x, i) => small(oval(x, 144 - 3 * (i % 2), 8), gold)),
            teeth(148, -14),
            teeth(110, 17),
            part(box(-58, 148, 116, 40, 6), skin, { markings: planks(168, 178) }),
            part(whole('M0 48L34 48Q62 50 62 88L62 108L0 108'), skin, { markings: planks(64, 82) }),
            both(small(box(40, 150, 13, 39, 3), gold), small('M38 48Q55 56 55 88V106H42V88Q42 58 28 48z', gold)),
            small(box(-64, 102, 128, 10, 4), gold),
            small(box(-61, 146, 122, 10, 4), gold),
            part('M-14 134Q2 126 18 134C24 154 28 178 10 180C-8 180 -8 156 -14 134z', '#ff6b81', {
                depth: 4,
                markings: line('M3 136Q8 152 9 166', '#c73a5c', 2),
            }),
            eyes(82, 1.1),
            fists(weapon),
        ];
    },
};

export const bananas = {
    skins: ['#ffd830', '#a8d848', '#e8a030', '#e0604a', '#78c0e8', '#ffb010'],
    hat: [48, 0.8],
    hand: [72, 140],
    cape: 116,
    draw({ skin, face, weapon }) {
        const { behind, fists } = arms([24, 152], [72, 140], dark(skin, 0.1), 7);
        return [
            both(limb('M12 170L20 190', dark(skin, 0.1), 8)),
            feet('#8a5a30', 22),
            behind,
            small('M-46 180l-12 2l2 10l14 -2z', '#6a4020'),
            part('M-32 120H34C38 170 4 200 -48 191L-48 179Q-28 160 -32 120z', skin, {
                markings: line('M16 130Q14 176 -40 186', dark(skin, 0.2), 2),
            }),
            part('M-33 130C-34 100 -36 70 -26 46C-16 24 10 26 22 46C34 68 36 100 34 130z', '#fff2c4'),
            both(part('M8 128Q34 106 54 120Q70 136 62 166Q52 140 34 140z', skin, { depth: 3 })),
            part(whole('M0 124Q14 122 22 126Q20 152 0 168'), light(skin, 0.15), { depth: 3 }),
            face(80, 0.92),
            fists(weapon),
        ];
    },
};
