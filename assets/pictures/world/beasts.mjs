// Monsters with fur, feathers or scales. See anatomy.mjs for what a family holds.

import { arms, belly, biped, blush, feet, fist, legs, nose, pink, talons, whiskers } from './anatomy.mjs';
import {
    at,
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
    whole,
} from './pen.mjs';

const upright = { hat: [58, 1], hand: [62, 146], cape: 122 };
const ear = (outline, skin, hollow) => both(part(outline, skin, { depth: 3, markings: flat(hollow, pink) }));
const muzzle = (skin, y, rx = 27, ry = 20) => flat(oval(0, y, rx, ry), light(skin, 0.72));
const shaggyHead = whole('M0 48C28 48 46 62 49 86L58 98L50 102L56 114L44 116Q28 138 0 138');

export const bats = {
    skins: ['#8a68c8', '#66729a', '#b0744a', '#8fb8e8', '#4fa090', '#b82850'],
    hat: [80, 0.85],
    draw: ({ skin, face }) => [
        both(
            part('M30 122Q46 74 78 62Q106 92 104 150Q92 134 80 152Q66 138 56 162Q44 150 28 164z', dark(skin, 0.2), {
                markings: line('M78 62Q84 110 80 152M78 62Q62 110 56 162', dark(skin, 0.55), 2.4),
            }),
            limb('M32 120Q46 74 78 62', skin, 5),
            small('M74 60l9 -11l0 14z', bone),
        ),
        talons(dark(skin)),
        part(oval(0, 156, 30, 29), skin, { markings: belly(skin, 160, 18, 20) }),
        ear('M12 78Q22 44 44 32Q54 66 40 94z', skin, 'M23 78Q28 56 41 46Q45 66 37 86z'),
        part(oval(0, 108, 46, 39), skin),
        shine(-26, 83, 7),
        face(103, 1.05),
        nose(116, pink, 0.55),
    ],
};

export const frogs = {
    skins: ['#72cc44', '#a0a048', '#3fb4e8', '#f58a34', '#b070e0', '#2fa868'],
    hat: [66, 0.85],
    hand: [70, 140],
    cape: 118,
    draw({ skin, eyes, mouth, weapon }) {
        const { behind, fists } = arms([34, 142], [70, 140], skin);
        return [
            both(
                at(
                    50,
                    170,
                    part(oval(0, 0, 20, 27), skin, { markings: spots(dark(skin), [6, -8, 5], [9, 6, 3]) }),
                    1,
                    25,
                ),
            ),
            behind,
            part(oval(0, 154, 45, 40), skin, { markings: belly(skin, 164, 31, 29) }),
            feet(skin, 44, 1.2),
            part(whole('M0 72L10 72C14 48 52 48 52 82Q66 94 64 110C60 134 26 140 0 140'), skin, {
                markings: [
                    flat(oval(0, 146, 54, 24), light(skin, 0.6)),
                    both(spots(dark(skin, 0.2), [53, 100, 3.4], [47, 108, 2])),
                ],
            }),
            eyes(80, 1.2, 25),
            spots(ink, [-5, 97, 1.5], [5, 97, 1.5]),
            mouth(110, 1.25),
            fists(weapon),
        ];
    },
};

export const boars = {
    ...upright,
    skins: ['#b0744a', '#8a8498', '#e89a8a', '#9a70b0', '#c8963c', '#9a3a34'],
    draw: ({ skin, eyes, mouth, weapon }) => [
        biped(
            { skin, weapon, shoes: dark(skin, 0.55) },
            ear('M26 58Q44 38 66 42Q66 66 48 80z', skin, 'M38 62Q48 49 60 48Q58 62 48 71z'),
            part(shaggyHead, skin),
            small(whole('M0 30L7 44L17 38L15 54L0 68'), dark(skin, 0.5)),
            eyes(84, 1, 20),
            mouth(122, 0.8),
            both(small('M20 128Q42 128 41 98Q34 114 21 115z', bone)),
            part(oval(0, 106, 19, 13), mix(skin, pink, 0.7), { depth: 3 }),
            both(flat(oval(7, 106, 3.2, 5), ink)),
        ),
    ],
};

export const rats = {
    ...upright,
    skins: ['#a0a8c0', '#b08860', '#efe6e0', '#8aa868', '#74689a', '#66607a'],
    draw: ({ skin, eyes, mouth, weapon }) => [
        limb('M-28 176C-70 200 -100 176 -86 148Q-80 134 -90 122', pink, 6),
        biped(
            { skin, weapon, shoes: pink },
            ear(oval(44, 56, 25), skin, oval(44, 57, 16)),
            part(whole('M0 50C28 50 44 68 48 96L54 104L44 108Q26 138 0 140'), skin, {
                markings: muzzle(skin, 122, 24),
            }),
            eyes(88, 1.05),
            mouth(118, 0.8),
            both(inked(box(0, 117, 6, 12, 1.5), bone, 1.5)),
            nose(108, '#ff7a96'),
            whiskers(110, 24),
        ),
    ],
};

export const dogs = {
    ...upright,
    skins: ['#e0a058', '#9a6a48', '#a8b4c8', '#f0e0c8', '#62588a', '#5a74b0'],
    draw: ({ skin, eyes, mouth, weapon }) => [
        part('M-30 176C-66 186 -88 164 -80 140Q-62 162 -32 158z', skin),
        biped(
            { skin, weapon },
            [-22, 0, 22].map((x) => small(`M${x - 5} ${142 - Math.abs(x) / 4}l5 13l5 -13z`, bone)),
            limb('M-28 130Q0 150 28 130', '#e8384a', 8),
            part(whole('M0 48C30 48 46 64 46 90C54 122 28 136 0 136'), skin, {
                markings: [flat(oval(-21, 84, 19, 21), dark(skin, 0.25)), muzzle(skin, 117, 30, 21)],
            }),
            both(part('M28 52C52 38 76 66 70 102C56 112 46 88 42 70z', dark(skin, 0.4))),
            eyes(85, 1.02),
            mouth(117, 0.9),
            nose(105, '#43305a', 1.2),
        ),
    ],
};

export const seals = {
    skins: ['#a8bcd4', '#6a9ad8', '#f2eee8', '#b89068', '#5cb8b0', '#6a72a8'],
    hat: [62, 1],
    hand: [68, 146],
    cape: 112,
    draw: ({ skin, eyes, mouth, weapon }) => [
        part(
            'M-40 196Q-82 196 -82 166Q-102 160 -100 140Q-84 142 -78 152Q-74 138 -60 136Q-56 152 -66 166Q-60 174 -44 166z',
            skin,
        ),
        part(whole('M0 52C34 52 46 76 46 104C48 130 62 150 60 176Q56 200 0 200'), skin, {
            markings: [
                belly(skin, 172, 36, 34),
                spots(dark(skin, 0.18), [32, 74, 4], [39, 86, 2.6], [-48, 168, 4], [48, 174, 4]),
            ],
        }),
        shine(-23, 66, 9),
        weapon,
        both(part('M38 132Q62 130 80 146Q68 164 38 154z', skin, { depth: 4 })),
        eyes(92, 1.05),
        mouth(122, 0.8),
        both(small(oval(10, 115, 12, 8.5), light(skin, 0.7))),
        nose(108),
        whiskers(113, 17),
    ],
};

const beak = (y, colour, length) => [
    inked(whole(`M0 ${y}L14 ${y + 6}Q10 ${y + 22} 0 ${y + 23}`), '#5a0f2c'),
    part(whole(`M0 ${y - 6}Q13 ${y - 5} 17 ${y + 7}Q7 ${y + 10} 0 ${y + length}`), colour, { depth: 3 }),
    shine(-5, y, 3.4),
];
const breast = (colour) => line('M-18 156q6 8 12 0q6 8 12 0q6 8 12 0M-12 168q6 8 12 0q6 8 12 0', colour, 2);

export const eagles = {
    skins: ['#9a6238', '#d09a3c', '#6a7a9a', '#4a7ad0', '#b8503c', '#54408a'],
    hat: [62, 0.95],
    draw: ({ skin, eyes }) => [
        both(
            part(
                'M26 128C48 112 62 70 98 48Q106 68 94 84L104 86Q102 104 86 112L96 118Q88 134 72 136L78 146Q54 164 28 160z',
                skin,
                {
                    markings: [
                        line('M94 84L70 102M86 112L62 120M72 136L52 138', dark(skin, 0.5), 2),
                        line('M30 130C48 112 62 74 96 50', light(skin, 0.3), 14),
                    ],
                },
            ),
        ),
        talons(gold),
        part(oval(0, 150, 36, 35), skin, { markings: breast(light(skin)) }),
        part(whole('M0 52C30 52 44 72 44 98L49 124L35 120L32 138L19 130L11 146L0 137'), '#fffaf0'),
        eyes(90, 1.05, 17),
        beak(106, gold, 25),
    ],
};

export const pigeons = {
    skins: ['#9aa8cc', '#f2eef0', '#c09a78', '#7ab8e8', '#e8a0c0', '#7a70b0'],
    hat: [62, 0.9],
    cape: 116,
    draw: ({ skin, eyes }) => [
        talons('#ff7a7a'),
        both(
            part('M40 112Q76 112 92 144L80 144L84 160L70 156L68 170Q44 164 38 146z', skin, {
                markings: line('M66 116L52 150M78 126L64 156', dark(skin, 0.5), 5),
            }),
        ),
        part(whole('M0 52C28 52 40 72 39 98C62 126 62 186 0 186'), skin, {
            markings: [
                belly(skin, 170, 34, 28),
                line('M-50 118Q0 146 50 118', '#a860d8', 14),
                line('M-46 108Q0 136 46 108', '#3fc8a0', 12),
                breast(dark(skin, 0.2)),
            ],
        }),
        small('M-4 54Q-14 38 -4 36L2 48Q6 34 15 40L6 54z', skin),
        eyes(86, 1.05),
        at(0, 26, beak(98, '#ffa04a', 20), 0.8),
    ],
};

export const turtles = {
    skins: ['#84c858', '#5aa078', '#54b8d0', '#b0b050', '#a8a4b8', '#3f9a6a'],
    hat: [60, 0.9],
    hand: [74, 144],
    cape: 110,
    draw({ skin, face, weapon }) {
        const shell = mix(skin, '#8a4520', 0.7);
        const { behind, fists } = arms([36, 138], [74, 144], skin, 11);
        return [
            both(small('M44 102l24 -14l-8 28z', bone), small('M58 120l22 -2l-14 20z', bone)),
            part(oval(0, 140, 64, 50), shell, {
                markings: both(line('M40 100l8 18l18 2M48 118l-4 40l18 6', dark(shell, 0.5))),
            }),
            legs(skin, skin, 26),
            behind,
            part(oval(0, 150, 40, 38), '#f5dc94', {
                markings: line('M0 120v70M-40 146Q0 156 40 146M-40 164Q0 176 40 164', '#b88a4a', 2.2),
            }),
            part(oval(0, 90, 44, 39), skin, { markings: spots(dark(skin, 0.15), [24, 62, 5], [34, 73, 3]) }),
            shine(-23, 64, 8),
            face(87, 1.02),
            fists(weapon),
        ];
    },
};

export const rabbits = {
    ...upright,
    hat: [68, 0.8],
    skins: ['#f5f0ee', '#d8a068', '#a0a8c4', '#8a6450', '#f8b8d0', '#8a78c0'],
    draw: ({ skin, eyes, mouth, weapon }) => [
        small(oval(-40, 174, 14), light(skin, 0.7)),
        biped(
            { skin, weapon },
            feet(skin, 24, 1.2),
            ear('M10 68C4 30 20 4 38 6C54 20 44 52 32 72z', skin, 'M19 64C16 38 24 18 35 16C42 28 36 48 27 66z'),
            part(whole('M0 58C28 58 42 74 44 94C58 122 30 140 0 140'), skin, { markings: muzzle(skin, 122, 24, 17) }),
            eyes(94, 1.02),
            blush(35, 113),
            mouth(119, 0.75),
            both(inked(box(0, 118, 6, 12, 1.5), '#ffffff', 1.5)),
            nose(111, '#ff7a96', 0.7),
        ),
    ],
};

export const gorillas = {
    skins: ['#666680', '#9a6240', '#5a8a68', '#d87838', '#dde6f2', '#4a3f66'],
    hat: [56, 0.9],
    hand: [76, 170],
    cape: 92,
    draw({ skin, eyes, mouth, weapon }) {
        const hide = mix(skin, '#ffd8b0', 0.6);
        return [
            legs(skin, hide, 20),
            part(whole('M0 84C56 84 60 120 44 150Q38 186 0 186'), skin, {
                markings: [
                    flat(oval(0, 164, 22, 18), hide),
                    both(inked('M0 124h30q4 26 -16 26Q0 150 0 142z', hide, 1.6)),
                ],
            }),
            both(
                part('M42 94C78 84 96 130 92 172L58 174Q60 146 48 134Q38 116 42 94z', skin, {
                    markings: line('M62 128l6 8M74 122l6 8', dark(skin), 2),
                }),
            ),
            weapon,
            both(fist(75, 182, hide, 1.85)),
            both(small(oval(41, 86, 9), hide)),
            part(whole('M0 40C22 40 40 62 40 88C42 118 24 130 0 130'), skin),
            small(whole('M0 72C14 58 38 68 30 96C42 118 18 128 0 128'), hide),
            eyes(85, 0.88),
            both(flat(oval(4.5, 100, 2.8, 2), ink)),
            mouth(110, 0.85),
        ];
    },
};

export const tigers = {
    ...upright,
    skins: ['#ff9a2e', '#f2c84a', '#eef0f8', '#7a70a8', '#6ab8e8', '#f2582a'],
    draw({ skin, eyes, mouth, weapon }) {
        const stripe = dark(skin, 0.8);
        const tail = 'M-30 174C-70 196 -96 170 -84 132';
        const brow = whole('M0 46L5 48L2 58L15 58L2 63L0 72');
        return [
            limb(tail, skin, 10),
            line('M-58 178l-1 8M-76 168l-6 6M-83 150l-8 1', stripe, 4),
            biped(
                { skin, weapon, markings: [belly(skin), both(flat('M40 150l-18 5l18 4zM40 166l-16 4l14 5z', stripe))] },
                ear(oval(37, 56, 16), skin, oval(37, 56, 9)),
                part(shaggyHead, skin, {
                    markings: [
                        muzzle(skin, 124, 44, 22),
                        flat(brow, stripe),
                        both(flat('M52 76l-16 8l18 2zM58 92l-22 5l20 5z', stripe)),
                    ],
                }),
                eyes(88, 1.02, 18),
                mouth(117, 0.9),
                nose(106, '#ff7a96', 0.9),
                whiskers(112, 26),
            ),
        ];
    },
};
