// The things that landscapes are made of. They have no ink outline, so that the monster stands out against them.
// A prop stands on its origin.

import {
    at,
    both,
    box,
    dark,
    faded,
    flat,
    glow,
    graded,
    inside,
    light,
    line,
    mix,
    oval,
    seeded,
    soft,
    spots,
    star,
    times,
    whole,
} from './pen.mjs';

const white = '#ffffff';
const shadow = (width) => flat(oval(0, 1, width, width / 5), '#20104a', 0.18);

/** `count` props strewn over the area [left, top, right, bottom], larger towards the front. */
export function strewn(count, [left, top, right, bottom], draw, [far, near] = [0.7, 1.3]) {
    const random = seeded(count * 977 + top);
    return times(count, (i) => {
        const depth = (i + 0.5) / count;
        // Steps of the golden ratio spread the props evenly without looking regular.
        const across = (i * 0.618 + random(0, 0.16)) % 1;
        return at(
            Math.round(left + (right - left) * across),
            Math.round(top + (bottom - top) * depth),
            draw(i),
            far + (near - far) * depth,
        );
    });
}

// The sky

export const sky = (...colours) => graded(box(0, 0, 540, 540), ...colours);

export const sunburst = (x, y, opacity = 0.08) =>
    times(12, (i) => at(x, y, flat('M0 0L-80 -760H80z', white, opacity), 1, 8 + 30 * i));

export const sun = (x, y, radius, colour) => [
    glow(x, y, radius * 3.4, colour, 0.65),
    flat(oval(x, y, radius), light(colour, 0.6)),
];

export const moon = (x, y) => [
    sun(x, y, 40, '#d8e4ff'),
    at(x, y, spots('#c4ccec', [-13, -10, 8], [14, 8, 10], [-8, 20, 5], [12, -20, 4])),
];

export const stars = (colour = white) =>
    strewn(
        60,
        [0, 10, 540, 420],
        (i) => flat(i % 4 ? oval(0, 0, 1.3) : star(0, 0, 4, 6, 1.4), colour, 0.85),
        [1.1, 0.7],
    );

export const cloud = (colour = white) => [
    flat(box(-70, -6, 140, 30, 15), mix(colour, '#7a9ae8', 0.2)),
    [oval(-30, -6, 28, 24), oval(10, -18, 34, 32), oval(42, 0, 24, 17), box(-68, -6, 134, 22, 11)].map((puff) =>
        flat(puff, colour),
    ),
];

export const clouds = (colour) =>
    [
        [125, 290, 0.8, 0.9],
        [445, 255, 0.65, 0.8],
        [20, 150, 0.6, 0.4],
        [510, 140, 0.8, 0.4],
    ].map(([x, y, size, opacity]) => faded(opacity, at(x, y, cloud(colour), size)));

export const aurora = (y, colour) =>
    graded(
        `M0 ${y}q130 -110 270 -30t270 -70v130q-130 130 -270 60t-270 30z`,
        `${colour}00`,
        `${colour}30`,
        `${colour}b0`,
    );

// The distance

export const mountain = (colour, cap = '#f2faff') => [
    soft('M-170 0L0 -170L170 0z', colour, 10),
    flat('M0 -175L177 0H17l17 -85z', dark(colour, 0.14)),
    soft('M0 -170l51 51l-27 -8l-21 17l-24 -17l-30 8z', cap, 10),
];

export const range = (colour, cap) =>
    [
        [100, 1],
        [435, 1.14],
        [275, 0.74],
    ].map(([x, size]) => at(x, 510, mountain(colour, cap), size));

export const mesa = (colour) => {
    const outline = 'M-110 0l34 -56l10 -94q60 -14 112 0l8 60l26 8l30 82z';
    const strata = line('M-110 -124h220M-110 -70h220M-110 -34h220', light(colour, 0.22), 9);
    return inside(outline, flat(outline, colour), strata, flat('M16 -170L30 0h90v-170z', dark(colour, 0.6), 0.2));
};

export const castle = (wall, roof) => {
    const tower = (x, height, width) =>
        at(x, -height, [
            flat(box(-width, 0, 2 * width, height), wall),
            flat(box(width / 3, 0, width / 1.5, height), dark(wall, 0.12)),
            soft(`M${-width - 3} 0L0 ${-width * 2.6}L${width + 3} 0z`, roof, 3),
            flat(box(-3, 12, 6, 12, 3), '#ffe27a'),
            flat(`M-1 ${-width * 2.6}v-17l15 5l-13 5v7z`, '#ff5a6a'),
        ]);
    return [
        [tower(-22, 96, 10), tower(24, 86, 10), tower(0, 120, 14)],
        flat(box(-50, -44, 100, 44) + times(6, (i) => box(-43 + 15.5 * i, -51, 9, 8)).join(''), dark(wall, 0.08)),
        [tower(-52, 62, 12), tower(52, 62, 12)],
        flat('M-11 0v-18q11 -16 22 0v18z', dark(wall, 0.6)),
    ];
};

export const hills = (y, colour) => flat(`M0 ${y}q90 -50 200 -10t340 -20V620H0z`, colour);

/** The ground from the horizon down, with soft swells. */
export const ground = (...colours) => [
    graded('M0 502q120 -22 270 4t270 -4V960H0z', ...colours),
    flat('M0 566q140 -44 300 -18t240 -22v30q-110 42 -250 20T0 590z', white, 0.12),
    flat('M0 740q160 -30 300 6t240 -14v40q-120 40 -260 10T0 784z', '#20104a', 0.06),
];

export const foreground = (colour) => [
    times(9, (i) => flat(oval(-40 + 76 * i, 858 + ((i * 7) % 16), 50, 36), light(colour, 0.1))),
    times(9, (i) => flat(oval(-10 + 70 * i, 880 + ((i * 5) % 14), 54, 40), colour)),
    flat(box(0, 880, 540, 80), colour),
];

// Props

export const pine = (colour, snow) => [
    flat(box(-4, -8, 8, 16, 2), dark(colour, 0.5)),
    [
        [26, -4],
        [20, -25],
        [14, -46],
    ].map(([width, y]) => [
        soft(`M0 ${y - 38}L${width} ${y}H${-width}z`, colour),
        soft(`M0 ${y - 38}L${width} ${y}H4z`, dark(colour, 0.14), 4),
        snow &&
            soft(`M${-width} ${y}l5 -8q${width - 5} 6 ${2 * width - 10} 0l5 8q${-width} 5 ${-2 * width} 0z`, snow, 3),
    ]),
    snow && soft('M0 -85l6 14h-12z', snow, 4),
];

export const treeline = (draw) =>
    times(22, (i) => at(i * 26, 506 + ((i * 7) % 11), draw(i), 0.52 + ((i * 5) % 7) * 0.04));

export const tree = (colour, bark = '#8a5230') => [
    shadow(46),
    flat('M-20 2q10 -14 8 -100h24q-2 86 10 100z', bark),
    flat('M3 2v-100h9q-2 86 10 100z', dark(bark)),
    spots(dark(colour, 0.22), [-42, -108, 38], [42, -108, 38], [0, -104, 34]),
    spots(colour, [-42, -120, 34], [40, -122, 34], [0, -152, 48], [0, -120, 30]),
    spots(light(colour, 0.22), [-14, -168, 24], [-48, -130, 16], [32, -136, 12], [14, -182, 8]),
];

export const palm = (colour) => [
    shadow(36),
    line('M0 0Q-6 -90 24 -170', '#b07a44', 17),
    times(6, (i) => line(`M${-7 + i * i * 0.5} ${-18 - i * 24}l13 3`, '#8a5630', 3)),
    [-200, -165, -125, -80, -35, 5].map((angle, i) =>
        at(
            24,
            -172,
            flat('M0 0Q44 -38 92 14L70 4l-4 -9l-8 6L40 -4l-4 -7l-6 8z', i % 2 ? colour : dark(colour, 0.16)),
            1,
            angle + 20,
        ),
    ),
    spots('#6a4020', [16, -164, 8], [31, -162, 8]),
];

export const cactus = (colour) => [
    shadow(34),
    line('M0 -52h-20q-12 0 -12 -14v-24M0 -36h20q12 0 12 -14v-22', dark(colour, 0.12), 17),
    flat('M-14 0v-116q14 -24 28 0v116z', colour),
    line('M-5 -114v106M-34 -88v20', light(colour, 0.3), 3),
    at(2, -128, flower('#ff7ab0'), 1.4),
];

export const rock = (colour = '#8d9bb3', top = light(colour)) => [
    shadow(30),
    soft('M-24 0l4 -18l16 -9l19 6l9 21z', colour, 4),
    soft('M-20 -18l16 -9l19 6l-14 9z', top, 3),
];

export const rocks = (colour) =>
    [
        [50, 700, 1.1],
        [80, 712, 0.55],
        [496, 696, 0.95],
    ].map(([x, y, size]) => at(x, y, rock(colour), size));

export const tuft = (colour) => flat('M-8 0l-5 -11l8 6l4 -13l4 13l8 -8l-3 13z', colour);

export const flower = (colour) => [
    times(5, (i) => at(0, 0, flat(oval(0, -4, 3), colour), 1, 72 * i)),
    spots('#ffc526', [0, 0, 2.4]),
];

export const leaf = (colour) => [
    flat(whole('M0 -13Q11 -3 7 5Q4 10 0 10'), colour),
    line('M0 -7v21M0 2l4 -4M0 5l-4 -4', dark(colour), 1),
];

export const toadstool = (colour) => [
    shadow(22),
    flat('M-9 0q4 -18 2 -36h14q-2 18 3 36z', '#efe0d0'),
    flat(oval(0, -32, 26, 6), dark(colour, 0.4)),
    graded('M-30 -33C-28 -68 28 -68 30 -33Q0 -38 -30 -33z', light(colour, 0.3), colour),
    spots('#fff8e8', [-14, -44, 4.5], [3, -52, 4], [16, -42, 3.4]),
];

export const crystals = (colour, radiance = 0.5) => [
    glow(0, -26, 70, colour, radiance),
    [
        [-15, 0.65, -24],
        [16, 0.75, 22],
        [0, 1, 0],
    ].map(([x, size, angle]) =>
        at(
            x,
            0,
            [
                soft('M-9 0l-4 -46l13 -18l13 18l-4 46z', colour, 2),
                flat('M0 -64l14 18l-4 47H1z', dark(colour, 0.22)),
                flat('M0 -64l-13 18l8 4z', white, 0.7),
            ],
            size,
            angle,
        ),
    ),
];

export const kelp = (colour) => [
    line('M0 0q-18 -40 0 -80t0 -80t4 -70', colour, 7),
    times(8, (i) =>
        at(
            0,
            -24 - 26 * i,
            flat('M0 0Q12 -22 0 -42Q-14 -22 0 0z', i % 2 ? colour : light(colour, 0.18)),
            1,
            i % 2 ? 48 : -48,
        ),
    ),
];

export const coral = (colour) => [
    shadow(30),
    line(
        'M0 0v-72M0 -16q-30 -2 -30 -40M0 -28q26 0 26 -38M-24 -28q-20 0 -22 -16M18 -34q22 0 24 -14M0 -48q-14 -4 -14 -26',
        colour,
        10,
    ),
    spots(light(colour), [0, -72, 4], [-30, -56, 4], [26, -66, 4], [-46, -44, 4], [42, -48, 4], [-14, -74, 4]),
];

export const fish = (colour) => [
    flat('M8 0l16 -10v20z', dark(colour, 0.12)),
    flat(oval(0, 0, 16, 9), colour),
    spots('#20305a', [-8, -2, 1.6]),
];

export const column = (colour, height) => [
    flat(box(-15, -height, 30, height), colour),
    line(`M-7 ${-height}V0M6 ${-height}V0`, dark(colour, 0.14), 3),
    flat(box(-22, -height - 10, 44, 12, 3) + box(-22, -10, 44, 12, 3), light(colour, 0.12)),
];

export const snowman = () => [
    shadow(28),
    both(line('M14 -42l22 -14', '#7a4a30', 3)),
    [
        [-20, 23],
        [-52, 16],
    ].map(([y, size]) => graded(oval(0, y, size), white, '#c4d8f5')),
    line('M-13 -39q13 6 26 0l3 13', '#e8485a', 6),
    spots('#3a2a56', [-5, -56, 2], [6, -56, 2], [0, -25, 2], [0, -15, 2]),
    flat('M0 -53l13 3l-13 3z', '#ff8a2a'),
];

export const torch = () => [
    glow(0, -96, 110, '#ffa030', 0.6),
    soft('M-4 0v-70h8v70zM-15 -82h30l-8 14h-14z', '#5a3a48', 3),
    flat('M-13 -84C-24 -104 -4 -110 0 -134C14 -116 24 -100 13 -84z', '#ff7a24'),
    flat('M-7 -84C-12 -96 -2 -100 1 -113C8 -102 12 -94 7 -84z', '#ffe25a'),
];

/** A row of rock teeth from x = 0 to 540 that hang from y, or rise from it when `length` is negative. */
export function rockTeeth(y, length, colour, count) {
    const random = seeded(count);
    const half = 340 / count;
    return times(count + 1, (i) => {
        const [x, tip] = [(540 / count) * i + random(-10, 10), y + length * random(0.4, 1)];
        return [
            soft(`M${x - half} ${y}L${x} ${tip}L${x + half} ${y}z`, colour, 8),
            flat(`M${x + 6} ${y}L${x} ${tip}L${x + half + 4} ${y}z`, dark(colour, 0.5), 0.4),
        ];
    });
}
