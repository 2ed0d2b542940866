// Weapons and shields, put together from a shape, a material and fittings.
// Weapons are drawn upright around the origin and then laid along the diagonal of the box.
import { darker, gem, lighter } from './props.mjs';
import { gameIcon } from './sources.mjs';
import {
    circle, clip, ellipse, ink, join, line, path, place, polar, rect, shaded, stroke, times, transform,
} from './svg.mjs';

// [light, dark]
const MATERIALS = {
    rust: ['#cfb39c', '#9c7358'], iron: ['#c4cad8', '#848ca6'], steel: ['#f2f6fc', '#a9b6cf'],
    gunmetal: ['#8d97a8', '#535b72'], bronze: ['#f5c48a', '#c47a35'], gold: ['#fff3a8', '#ffb81f'],
    oak: ['#e0a560', '#b06c30'], walnut: ['#a8683c', '#6b3b26'], stone: ['#c2bdb6', '#8a8480'],
    sandstone: ['#f0d9a8', '#c9a066'], olive: ['#9aad62', '#5f7238'], venom: ['#d0ff7a', '#4cc22a'],
    jade: ['#a8f5c8', '#22b070'], ivory: ['#fffaf0', '#e6cfa3'], fire: ['#ffd84a', '#f5501e'],
    crimson: ['#ff7a70', '#cf1f3c'], ice: ['#e2faff', '#4db4f5'], storm: ['#9fd0ff', '#3468e8'],
    ghost: ['#f0e4ff', '#b79af5'], amethyst: ['#dba8ff', '#9340e0'], night: ['#7f7ae6', '#3a3596'],
    obsidian: ['#74609c', '#392a56'],
};
const middle = (material) => lighter(MATERIALS[material][1], 0.2);

const BLADES = {
    straight: 'M-13 22V-60L0-82L13-60V22z',
    broad: 'M-17 22L-20-54L0-82L20-54L17 22z',
    slim: 'M-9 22V-66L0-86L9-66V22z',
    chipped: 'M-13 22V-20l7-5-7-6V-80Q16-62 16-34l-7 6 7 5V-4l-5 4 5 4V22z',
    leaf: 'M-11 22Q-9 0-15-24Q-24-54 0-82Q24-54 15-24Q9 0 11 22z',
    flared: 'M-14 22L-10-20L-19-56L0-82L19-56L10-20L14 22z',
    taper: 'M-18 22Q-14-40 0-84Q14-40 18 22z',
    saber: 'M-10 22Q-4-36-14-84Q28-52 13 22z',
    bowie: 'M-13 22V-44Q-4-56-7-82Q22-60 18-20L15 22z',
    tanto: 'M-12 22V-82L15-52V22z',
    saw: 'M-13 22V4l-8-6 8-6-8-6 8-6-8-6 8-6-8-6 8-6L-6-82Q20-58 16 22z',
    cleaver: 'M-12 22V-72H22Q32-32 26 6L10 12V22z',
    scalpel: 'M-8 22V-84Q20-60 16-24L8-14V22z',
    wavy: 'M-13 22Q-24 6-13-10Q-5-22-14-36Q-22-56 2-84Q2-62 12-48Q22-34 13-18Q6-6 15 6Q19 14 13 22z',
    bolt: 'M-11 22L-20-14L-7-16L-18-46L-6-48L-6-86L20-36L9-34L22-4L11-2L13 22z',
    fang: 'M-15 22Q-4-30-18-82Q36-44 17 22z',
    sickle: 'M-9 22Q12-34-34-62Q-30-78-10-76Q40-52 13 22z',
    barbed: 'M-12 22L-13 0L-23-2L-12-20L-22-24L-11-42L-19-46L0-84L19-46L11-42L22-24L12-20L23-2L13 0L12 22z',
    shard: 'M-13 22L-23-10L-13-26L-19-48L2-84L13-54L23-38L15-14L21 4L13 22z',
    flame: 'M-14 22Q-28 0-22-22L-14-12Q-26-38-16-56L-10-44Q-14-68 4-88Q2-66 14-52L19-60Q28-38 16-18L24-24Q28 4 14 22z',
};

const GUARDS = {
    bolster: 'M-15 20h30v11h-30z',
    bar: 'M-24 19h48q6 6 0 12h-48q-6-6 0-12z',
    swept: 'M-30 10q8 12 30 8q22 4 30-8q0 22-30 22t-30-22z',
    drooping: 'M-30 38q0-22 30-22t30 22q-8-10-30-7q-22-3-30 7z',
    horned: 'M0 16l18 2 16-14-4 22-30 8-30-8-4-22 16 14z',
    winged: 'M0 14l14 4Q26 14 34-2q6 14-2 20l6 2q-4 8-14 8L0 36-24 28q-10 0-14-8l6-2q-8-6-2-20Q-26 14-14 18z',
};

// Marks lie on a blade or on a hammer's head, and are cut off at its edge.
const BLADE_MARKS = {
    rust: () => [[5, -40, 7], [-7, -6, 6], [9, 8, 5], [-6, -56, 4]].map((spot) => circle(...spot, '#a8501f')),
    fuller: (dark) => line('M0 12V-46', darker(dark), 4),
    hole: (dark) => circle(0, -58, 5, darker(dark, 0.7)),
    runes: () => line('M0 8l-4-6 4-6 4 6zM-4-14l8-5-8-5M0-32v-12M-4-40l4 4 4-4', '#fff', 2.4),
    core: () => path('M0 22Q-10-16 0-56Q10-16 0 22z', '#fffbe0'),
    facets: () => line('M-20-10L2-24L22-38M2-24L0 22M2-24L2-80M-18-48L2-40', '#ffffff90', 2),
    stars: () => [[5, -44, 2.6], [-5, -26, 2], [6, -8, 2.2], [-4, 6, 1.6]].map((spot) => circle(...spot, '#fff3a8')),
};

const grip = (top, length, material) => join(
    rect(-6.5, top, 13, length, 3, MATERIALS[material][1], ink()),
    times(Math.floor(length / 8), (i) => line(`M-5 ${top + 7 + i * 8}l10-3`, MATERIALS[material][0], 2)));

function bladed({ blade, metal, guard, fittings, handle = 'walnut', jewel, mark }, bladeScale, guardScale) {
    const [light, dark] = MATERIALS[metal];
    const outline = path(BLADES[blade], dark);
    return join(
        transform(`translate(0 22) scale(1.08 ${bladeScale}) translate(0 -22)`,
            outline,
            clip(outline, rect(-40, -90, 40, 120, 0, light), mark && BLADE_MARKS[mark](dark),
                path('M-40-8l80-22v7l-80 22z', '#ffffff38'))),
        grip(30, 28, handle),
        circle(0, 61, 9, middle(fittings), ink()),
        transform(`scale(${guardScale} 1)`, shaded(MATERIALS[fittings], (paint) => path(GUARDS[guard], paint, ink()))),
        jewel && gem(0, 25, 7, jewel));
}

export const sword = (parts) => transform('translate(61 67) rotate(45)', bladed(parts, 1, 1));
export const knife = (parts) => transform('translate(66 62) rotate(45) scale(1.1)', bladed(parts, 0.72, 0.78));

const HEADS = {
    mallet: 'M-30-56h60q6 20 0 38h-60q-6-18 0-38z',
    barrel: 'M-36-54q36-12 72 0q6 18 0 36q-36 12-72 0q-6-18 0-36z',
    log: 'M-40-54h50l8-12 9 3-4 9h17q6 18 0 34h-80q-6-16 0-34z',
    boulder: 'M-34-48l16-16 30-2 22 14 4 22-16 16-36 2-22-14z',
    wedge: 'M-34-56l38-4 44 22-44 22-38-4z',
    block: 'M-32-58h64l7 7v30l-7 7h-64l-7-7v-30z',
    axe: 'M-28-48h32q14-2 22-20 22 14 20 34t-20 32Q18-22 4-24h-32z',
    anvil: 'M-42-62l26 10h32l26-10v52l-26-10h-32l-26 10z',
    beaked: 'M-40-58h22l4 6h28q26 0 38 28-20-8-38-2h-28l-4 8h-22z',
    peak: 'M-40-16l-2-26 12-20 12 10L0-76l16 22 12-10 14 22-2 26z',
    crystal: 'M-52-38l20-24 22 6L0-74l10 18 22-6 20 24-20 24-22-6h-20l-22 6z',
};

const HEAD_MARKS = {
    grain: (dark) => line('M-36-44q18-4 30 0t36-1M-30-30q22 4 36 0t30 1', darker(dark, 0.2), 2),
    hoops: () => [-28, 20].map((x) => rect(x, -70, 8, 64, 0, '#a9b6cf', ink(2))),
    cracks: (dark) => line('M-22-62l4 16-10 10M28-14l-6-16 10-10', darker(dark, 0.45), 2.4),
    lava: () => line('M-40-40l14 4 6-14M-26-36l4 18M40-34l-14-6-4-16M26-40l-6 20', '#ffa51f', 3.5),
    bolts: () => [-30, 20].map((x) => path(`M${x + 8}-52l-9 17h6l-3 13 11-19h-6l4-11z`, '#ffe55c')),
    leaves: () => [[-26, -50], [-18, -24], [24, -46], [30, -26]].map(([x, y]) =>
        path(`M${x - 8} ${y + 4}q2-13 17-9-2 14-17 9z`, '#6fdc4a', ink(1.5))),
    snow: () => path('M-50-80H50v34l-14 4-8-6-10 4L0-52l-18 8-10-4-8 6-14-4z', '#fff'),
    facets: () => line('M-52-38h104M-32-62l8 24-8 24M32-62l-8 24 8 24', '#ffffffa0', 2),
};

export function hammer({ head, metal, fittings, handle = 'walnut', jewel, mark, spikes }) {
    const [light, dark] = MATERIALS[metal];
    const outline = path(HEADS[head], dark);
    return transform('translate(60 70) rotate(40) scale(.96)',
        grip(-30, 84, handle),
        circle(0, 57, 9, middle(fittings ?? handle), ink()),
        spikes && path('M-9-54l9-22 9 22zM36-50l19 14-19 14zM-36-50l-19 14 19 14z', middle(spikes), ink()),
        outline,
        clip(outline, rect(-60, -80, 120, 40, 0, light), rect(-60, -42, 120, 12, 0, middle(metal)),
            mark && HEAD_MARKS[mark](dark)),
        path(HEADS[head], 'none', ink()),
        fittings && shaded(MATERIALS[fittings], (paint) => rect(-10, -61, 20, 50, 4, paint, ink())),
        jewel && gem(0, -36, 7.5, jewel));
}

const SHIELDS = {
    round: 'M64 8a56 56 0 1 0 .01 0z',
    heater: 'M14 12h100v46q0 44-50 66Q14 102 14 58z',
    crested: 'M64 4q22 16 52 16 2 76-52 105Q10 96 12 20 42 20 64 4z',
    tower: 'M22 16q42-20 84 0v92q-42 26-84 0z',
    kite: 'M64 3l48 22q0 60-48 100Q16 85 16 25z',
    faceted: 'M34 6h60l22 22-8 60-44 37-44-37-8-60z',
    horned: 'M6 6q28 18 44 8l14-11 14 11q16 10 44-8-2 24-10 34 8 56-48 85Q8 96 16 40 8 30 6 6z',
    crystal: 'M64 2l20 18 30-6-4 30 12 22-26 26-32 34-32-34L6 66l12-22-4-30 30 6z',
};

export function shield({ shape, face, rim, emblem, emblemColour = '#fff', planks, studs, jewel }) {
    const [light, dark] = MATERIALS[face];
    const field = path(SHIELDS[shape], dark);
    const centre = shape === 'round' || shape === 'tower' ? 64 : 60;
    return join(
        shaded(MATERIALS[rim], (paint) => path(SHIELDS[shape], paint), 'diagonal'),
        place([
            field,
            clip(field, rect(0, 0, 64, 128, 0, light, 'opacity=".4"'),
                planks && line('M32 0v128M53 0v128M75 0v128M96 0v128', '#0004', 2.5)),
            path(SHIELDS[shape], 'none', ink(3)),
        ], 64, 63, 101),
        studs && times(8, (i) => circle(...polar(64, 63.5, 50, i * 45), 2.6, '#fff', stroke('#0006', 1))),
        emblem
            ? [place(gameIcon(emblem, '#2a163670'), 65, centre + 2.5, 56),
                place(gameIcon(emblem, emblemColour), 64, centre, 56)]
            : [circle(64, centre, 16, middle(rim), ink()), ellipse(59, centre - 6, 6, 4, '#ffffffa0')],
        jewel && gem(64, 15, 7.5, jewel));
}

export const heroSword = () =>
    sword({ blade: 'flared', metal: 'ice', guard: 'swept', fittings: 'gold', jewel: '#ff3d6e' });
export const heroShield = () => shield({ shape: 'crested', face: 'storm', rim: 'steel', emblem: 'fleur-de-lys' });
export const heroHammer = () => hammer({ head: 'block', metal: 'steel', fittings: 'gold', jewel: '#2f7bff' });
export const heroKnife = () => knife({ blade: 'bowie', metal: 'steel', guard: 'bar', fittings: 'gold' });
