// What monsters and heroes wear and carry. A hat's origin is the middle of its brim; a weapon's is its grip.

import {
    at,
    bone,
    both,
    box,
    dark,
    flat,
    glow,
    gold,
    ink,
    light,
    limb,
    line,
    oval,
    part,
    shine,
    small,
    spots,
    star,
    steel,
    times,
    whole,
    wood,
} from './pen.mjs';

const red = '#e8384a';
const dome = whole('M0 -28C20 -28 31 -15 31 2L0 2');

export const gem = (x, y, size, colour) => [
    small(oval(x, y, size), colour),
    shine(x - size / 3, y - size / 3, size / 2.4),
];

const band = (colour) => small(whole('M0 -6Q20 -6 34 -3L34 7Q20 3 0 3'), colour);
const rivets = spots(ink, [-22, 0, 1.2], [-8, -1.4, 1.2], [8, -1.4, 1.2], [22, 0, 1.2]);
const feather = (colour) => [
    small('M0 0C-8 -16 2 -34 18 -40C22 -24 16 -6 0 0z', colour),
    line('M0 0Q6 -20 13 -30', ink, 1.3),
];

export const hats = {
    bandana: (colour = red) => [
        small('M28 -2q14 -14 24 -6q-8 10 -24 6q18 2 20 16q-16 0 -20 -16z', colour),
        part(whole('M0 -20C20 -20 31 -10 33 7Q18 1 0 1'), colour, {
            depth: 3,
            markings: spots('#ffffff', [-18, -6, 2.6], [-3, -12, 2.6], [9, -5, 2.6], [22, -7, 2.4]),
        }),
    ],
    horned: (colour = steel) => [
        both(small('M24 -6C44 -6 52 -22 46 -42C42 -28 34 -22 22 -20z', bone)),
        part(dome, colour),
        small(box(-4, -30, 8, 28, 3), gold),
        band(gold),
        rivets,
        shine(-16, -16, 6),
    ],
    wizard: (colour = '#6a4be0') => [
        small(oval(0, 1, 44, 9), colour),
        part('M-25 -1C-18 -22 -12 -44 8 -48Q26 -48 34 -32Q22 -37 15 -32Q19 -16 25 -1Q0 7 -25 -1z', colour, {
            markings: [line('M-26 -5Q0 3 26 -5', gold, 7), flat(star(-1, -24, 5, 7, 3), gold)],
        }),
    ],
    pirate: (colour = '#43305a') => [
        part(whole('M0 -33C18 -33 22 -16 34 -16L47 -20Q44 6 26 5Q12 1 0 1'), colour, {
            depth: 3,
            markings: line(whole('M0 -31C18 -31 22 -14 34 -14L47 -18'), gold, 4),
        }),
        flat(oval(0, -16, 7, 6) + box(-4, -12, 8, 6, 1), bone),
        spots(ink, [-2.8, -16, 1.8], [2.8, -16, 1.8]),
    ],
    topHat: (colour = '#4a3a66') => [
        small(oval(0, 1, 36, 7), colour),
        part('M-20 0L-24 -38Q0 -46 24 -38L20 0Q0 6 -20 0z', colour, { markings: line('M-24 -7Q0 -1 24 -7', red, 8) }),
        shine(-14, -27, 7, 85),
    ],
    ranger: (colour = '#3fa84a') => [
        at(14, -8, feather(red), 1, 18),
        part('M-32 0Q-18 -30 8 -30Q24 -20 31 0z', colour),
        small('M-42 6Q-8 -12 35 -10L34 6Q0 0 -42 6z', dark(colour, 0.15)),
    ],
    plumed: (colour = red) => [
        small('M-4 -24C-12 -50 24 -56 38 -30Q26 -38 20 -33Q28 -28 28 -18Q12 -34 4 -24z', colour),
        part(dome, steel),
        band('#8d9bb3'),
        rivets,
        small(whole('M0 -30L6 -8L0 10'), gold),
        shine(-16, -16, 6),
    ],
    straw: (colour = '#f2c66a') => [
        small(oval(0, 1, 47, 9), colour),
        part('M-25 0C-26 -32 26 -32 25 0Q0 7 -25 0z', colour, { markings: line('M-26 -4Q0 3 26 -4', red, 7) }),
    ],
    miner: (colour = '#ffb62e') => [
        part(dome, colour),
        band(colour),
        small(oval(0, -14, 10), steel),
        gem(0, -14, 6.5, '#fff7a8'),
    ],
    jester: (colour = '#8a4be0') => [
        small('M-30 0Q-32 -16 -46 -12C-42 -40 -8 -34 2 0z', colour),
        small('M30 0Q32 -16 46 -12C42 -40 8 -34 -2 0z', '#2fc4a8'),
        small(whole('M0 -40Q14 -24 13 0L0 0'), red),
        band(gold),
        [gem(-46, -9, 4.5, gold), gem(46, -9, 4.5, gold), gem(0, -41, 4.5, gold)],
    ],
    winged: (colour = gold) => [
        both(small('M26 0Q50 -4 48 -14Q56 -22 51 -26Q57 -36 52 -44Q30 -34 24 -14z', '#ffffff')),
        part(dome, colour),
        band(light(colour)),
        gem(0, -9, 6, '#4de3ff'),
    ],
    turban: (colour = '#fff4e0') => [
        part(oval(0, -12, 36, 22), colour, {
            markings: both(line('M0 6Q10 -18 32 -20M0 -10Q6 -28 18 -32', dark(colour), 2)),
        }),
        at(0, -12, feather('#30c8c0'), 0.8, -20),
        gem(0, -8, 6.5, red),
    ],
    circlet: (colour = '#4de3ff') => [
        small(whole('M0 -16L9 -3Q22 -5 34 1L34 7Q18 1 0 6'), gold),
        gem(0, -2, 4.5, colour),
    ],
    crown: (colour = red) => [
        small(whole('M0 -25Q24 -25 26 0L0 0'), dark(colour, 0.2)),
        part(whole('M0 -36L9 -15L20 -30L24 -12L37 -26L30 4Q15 0 0 0'), gold, { depth: 3 }),
        small(whole('M0 -4Q16 -4 31 -1L30 7Q15 4 0 4'), '#ffa91f'),
        both(gem(20, -31, 3.4, gold), gem(37, -27, 3.4, gold), gem(18, -7, 3.2, '#4de3ff')),
        gem(0, -37, 4, gold),
        gem(0, -10, 5.6, colour),
    ],
};

const shaft = (top, colour = wood) => limb(`M0 22V${top}`, colour, 5);

export const weapons = {
    club: () => [
        [-44, -58].map((y) => both(small(`M8 ${y + 5}l13 -6l-13 -5z`, bone))),
        part(whole('M0 -72C20 -72 14 -40 5 -8L4 14L0 15'), wood, {
            markings: line('M-3 -60v14M4 -44v16', dark(wood), 1.6),
        }),
    ],
    spear: () => [
        shaft(-56),
        small(whole('M0 -88Q12 -68 9 -60L0 -52'), steel),
        line('M0 -80v22', '#8d9bb3', 1.5),
        small(box(-6, -54, 12, 7, 2), red),
    ],
    sword: (colour = steel) => [
        limb('M0 13V-10', wood, 5),
        part(whole('M0 -80L9 -66L8 -12L0 -12'), colour, {
            depth: 0,
            markings: flat(box(0, -82, 12, 72), dark(colour), 0.6),
        }),
        small(box(-17, -16, 34, 8, 4), gold),
        gem(0, -12, 4, red),
        gem(0, 16, 4.5, gold),
    ],
    axe: (colour = steel) => [
        shaft(-68),
        both(
            part('M3 -60Q12 -60 16 -72Q33 -52 16 -32Q12 -44 3 -44z', colour, {
                depth: 3,
                markings: line('M17 -72Q31 -52 17 -32', '#ffffff', 5),
            }),
        ),
        small(box(-5, -62, 10, 20, 3), gold),
    ],
    mace: (colour = '#8d9bb3') => [
        shaft(-44),
        small(star(0, -54, 8, 22, 12), bone),
        part(oval(0, -54, 14), colour),
        shine(-5, -60, 4),
    ],
    staff: (colour = '#4de3ff') => [
        shaft(-52),
        gem(0, -66, 12, colour),
        small(whole('M0 -56Q10 -56 15 -68Q18 -48 0 -46'), gold),
    ],
    hammer: (colour = steel) => [
        shaft(-46),
        part(box(-21, -68, 42, 26, 5), colour),
        small(box(-5, -70, 10, 30, 3), gold),
    ],
    fork: (colour = steel) => [shaft(-50), limb('M-12 -78v14q0 12 12 12t12 -12v-14M0 -52v-32', colour, 4)],
    bow: () => [line('M-10 -72V28', bone, 1.6), limb('M-10 -72C16 -52 16 8 -10 28', wood, 5)],
};

/** A boss's cape, hanging from the shoulders at `top` to the ground. */
export const cape = (top, colour) =>
    part(whole(`M0 ${top}L40 ${top}C66 ${top + 20} 78 160 92 188Q76 184 66 194Q50 186 36 194L0 190`), colour, {
        markings: [
            both(line(`M44 ${top + 20}Q60 160 64 192`, dark(colour), 3)),
            line(whole('M0 190L36 194Q50 186 66 194Q76 184 92 188'), gold, 7),
        ],
    });

/** The ring of flame behind a boss. */
export const aura = (colour) => [
    glow(0, 96, 108, colour, 0.95),
    flat(star(0, 98, 14, 104, 72), colour, 0.4),
    flat(star(0, 98, 14, 88, 62), light(colour), 0.45),
    times(6, (i) =>
        flat(star([-86, 84, -62, 66, -98, 98][i], [34, 28, 4, 0, 120, 132][i], 4, 7 - (i % 3), 1.8), '#fff7c8'),
    ),
];
