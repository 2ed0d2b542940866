// The pets, drawn like the monsters but friendly: each faces the player, centred on x = 0, and sits on y = 200.
//
// A pet is a sitting body and a big head; what sets one apart is given by name:
//   coat, belly    colours of the fur (or skin) and of the front
//   ears, tail     a kind from `ears` and `tails`, in the coat's colour unless `earColour` or `tailColour` says
//   head           a kind from `heads`; `muzzle`, `mouth` and `whiskers` dress the face
//   iris           the eyes' colour
//   markings       drawn on the head (`face`) or on the body (`body`), clipped to it; `ruff` is a fluffy bib
//   behind, over   drawn first and last, such as wings, a glow or a hat

import { blush, nose, pink, whiskers } from './anatomy.mjs';
import { hats } from './attire.mjs';
import { eye } from './faces.mjs';
import {
    at,
    both,
    dark,
    flat,
    gold,
    ink,
    inked,
    light,
    limb,
    line,
    oval,
    part,
    shine,
    small,
    soft,
    spots,
    star,
    whole,
} from './pen.mjs';

const white = '#ffffff';

const ears = {
    pointy: (colour, inner) =>
        part('M14 74L24 32Q28 25 34 31L52 68z', colour, { depth: 3, markings: flat('M24 66L28 42L43 64z', inner) }),
    tall: (colour, inner) =>
        part('M12 72L28 20Q32 13 37 21L54 68z', colour, { depth: 3, markings: flat('M24 64L31 34L45 64z', inner) }),
    round: (colour, inner) => part(oval(40, 62, 23), colour, { depth: 3, markings: flat(oval(40, 64, 14), inner) }),
    small: (colour, inner) => part(oval(34, 66, 13), colour, { depth: 3, markings: flat(oval(34, 68, 7.5), inner) }),
    horns: () => [small('M20 70Q14 46 30 34Q28 52 36 68z', '#ffd98a'), line('M21 58l8 -2M22 50l6 -3', '#c89a4a', 1.4)],
    none: () => [],
};

// Ears that hang over the head are drawn after it.
const hanging = {
    floppy: (colour) => part('M30 62C54 50 74 76 66 110C58 124 44 106 40 82z', colour, { depth: 4 }),
    puffs: (colour) => [
        part(oval(52, 104, 18, 26), colour, { depth: 4 }),
        part(oval(0, 58, 30, 20), colour, { depth: 4 }),
    ],
};

const tails = {
    thin: (colour) => limb('M-24 188C-66 202 -92 170 -74 142Q-64 128 -76 112', colour, 6),
    curl: (colour) => limb('M-26 190C-66 198 -84 170 -72 146Q-62 126 -44 132', colour, 10),
    bushy: (colour, tip) =>
        part('M-22 194C-80 206 -110 160 -94 116Q-88 98 -72 94Q-66 112 -70 132Q-72 166 -26 170z', colour, {
            markings: tip && flat(oval(-84, 104, 20, 18), tip),
        }),
    ringed: (colour, rings) =>
        part('M-22 194C-80 206 -110 160 -94 116Q-88 98 -72 94Q-66 112 -70 132Q-72 166 -26 170z', colour, {
            markings: line('M-110 120l40 6M-112 144l44 -2M-100 172l36 -14', rings, 9),
        }),
    pompom: (colour) => [limb('M-24 186Q-46 180 -52 160', colour, 6), part(oval(-54, 150, 15), colour, { depth: 3 })],
    spiky: (colour, spikes) => [
        limb('M-24 190C-70 206 -98 176 -90 144', colour, 14),
        small('M-90 118L-104 146Q-90 138 -76 146z', spikes),
    ],
    thick: (colour, ridge) => [
        part('M-24 198C-70 204 -102 184 -108 150Q-88 168 -28 166z', colour, { depth: 4 }),
        small('M-64 178l4 -12l7 11zM-86 170l2 -12l8 9z', ridge),
    ],
    none: () => [],
};

const heads = {
    round: oval(0, 100, 50, 42),
    wide: oval(0, 100, 54, 40),
    fluffy: whole('M0 58C32 58 50 74 50 96L58 106L49 110L53 120L40 124Q26 140 0 140'),
    long: whole('M0 56C34 56 50 72 48 98C50 128 26 142 0 142'),
};

const muzzles = {
    small: (coat) => flat(oval(0, 117, 20, 14), light(coat, 0.75)),
    broad: (coat) => flat(oval(0, 119, 28, 19), light(coat, 0.75)),
    cheeks: () => [both(flat(oval(26, 116, 20, 15), white)), flat(oval(0, 122, 14, 10), white)],
    none: () => [],
};

const mouths = {
    w: line('M-9 121q4.5 5 9 0q4.5 5 9 0', ink, 2),
    tongue: [
        inked('M-5 122q5 -2 10 0q2 12 -5 12t-5 -12z', '#ff6b81', 1.6),
        line('M-11 119q5.5 6 11 0q5.5 6 11 0', ink, 2.2),
    ],
    fangs: [line('M-12 120q6 6 12 0q6 6 12 0', ink, 2.2), both(inked('M5 123l3 7l3 -6z', white, 1.2))],
    teeth: [
        line('M-9 120q4.5 5 9 0q4.5 5 9 0', ink, 2),
        inked('M-4 123h8v7h-8z', white, 1.2),
        line('M0 123v7', ink, 1),
    ],
    grin: [inked('M-30 114Q0 140 30 114Q0 126 -30 114z', '#c7385c', 2.2)],
};

/** Friendly eyes, `spread` from the middle and `y` down, with their highlights. */
const eyes = (y, iris, spread = 20, size = 0.95) =>
    both(at(spread, y, eye({ iris, size, pupil: 1.05 })));

function sitting(pet) {
    const {
        coat, belly = light(coat, 0.6), ears: earKind = 'pointy', earColour = coat, inner = pink,
        tail = 'curl', tailColour = coat, tailMark, head = 'round', muzzle = 'small', mouth = 'w',
        iris = '#5a3a8a', noseColour = '#43305a', paws = light(coat, 0.3), hasWhiskers = false,
        markings = {}, ruff, behind = [], over = [],
    } = pet;
    const hangs = hanging[earKind];
    return [
        behind,
        tails[tail](tailColour, tailMark),
        both(part(oval(30, 182, 22, 18), coat, { depth: 4 })),
        part(oval(0, 160, 34, 36), coat, { markings: [flat(oval(0, 168, 22, 25), belly), markings.body] }),
        both(limb('M14 148L15 188', coat, 13), small(oval(16, 192, 12, 8), paws), line('M12 189v5M20 189v5', ink, 1.4)),
        !hangs && both(ears[earKind](earColour, inner)),
        part(heads[head], coat, { markings: [muzzles[muzzle](coat), markings.face] }),
        hangs && both(hangs(earColour)),
        ruff && small(whole('M0 130C16 132 28 134 36 128L32 140L40 146L26 150L24 160L10 154L0 162'), ruff),
        shine(-28, 76, 7),
        eyes(96, iris),
        blush(33, 114),
        nose(110, noseColour, 0.85),
        mouths[mouth],
        hasWhiskers && whiskers(114, 24),
        over,
    ];
}

// Pieces that some pets wear or hold.
const crescent = (colour = gold) => [
    small('M0 -18A18 18 0 1 0 16 9A13 13 0 1 1 0 -18z', colour),
    shine(-8, -4, 3, 60),
];
const twinkle = (x, y, size, colour = '#fff7b0') => at(x, y, soft(star(0, 0, 4, 7, 2), colour, 1.5), size);
const daisy = [times6((i) => at(0, 0, small(oval(0, -11, 5, 9), white), 1, 60 * i)), small(oval(0, 0, 6), '#ffc526')];
const ribbon = (colour) => [
    small('M0 0L-20 -12Q-24 0 -20 12z', colour),
    small('M0 0L20 -12Q24 0 20 12z', colour),
    small(oval(0, 0, 5), dark(colour, 0.15)),
];
const collar = (colour, tag = gold) => [
    line('M-26 138Q0 150 26 138', ink, 10),
    line('M-26 138Q0 150 26 138', colour, 6),
    small(oval(0, 150, 6), tag),
];
const peanut = at(0, 148, [
    part(whole('M0 -24C12 -24 14 -10 8 -2C15 5 13 24 0 24'), '#eebc6c', { depth: 3 }),
    line('M-6 -14h12M-7 10h14M-5 17h10M-2 -21v16M-2 3v18M3 -20v14M3 4v18', '#c08a44', 1.2),
    both(small(oval(13, 150, 8, 7), '#c8864e')),
], 1, -12);
const snowflake = (colour) =>
    [0, 60, 120].map((angle) =>
        at(0, 0, [line('M0 -16V16', ink, 6), line('M0 -16V16M-5 -12l5 4l5 -4M-5 12l5 -4l5 4', colour, 3)], 1, angle));
const herb = (colour) => [
    limb('M0 20Q4 0 -2 -22', '#3f8a3a', 3),
    at(-2, -22, inked(whole('M0 -13Q11 -3 7 5Q4 10 0 10'), colour, 1.6), 1.2),
    at(1, -4, inked(whole('M0 -13Q11 -3 7 5Q4 10 0 10'), colour, 1.6), 1, 60),
    at(2, 8, inked(whole('M0 -13Q11 -3 7 5Q4 10 0 10'), colour, 1.6), 0.9, -60),
];
const wings = (colour) =>
    both(
        part('M28 142Q52 90 98 80Q94 104 104 118Q88 118 84 136Q70 128 62 150z', colour, {
            markings: line('M98 80Q72 110 62 150M98 80Q84 112 84 136', dark(colour, 0.45), 2.2),
        }),
    );
const stripes = (colour) => ({
    face: [
        flat(whole('M0 58L6 60L3 70L14 70L2 76L0 84'), colour),
        both(flat('M50 90l-16 6l17 3zM52 106l-18 4l16 5z', colour)),
    ],
    body: both(flat('M36 150l-14 4l14 4zM36 166l-13 3l12 5z', colour)),
});

function times6(draw) {
    return Array.from({ length: 6 }, (_, i) => draw(i));
}

/** In the order of their item codes. */
export const pets = [
    // Nibbles, a mouse.
    { coat: '#b8bcd0', ears: 'round', inner: '#ffb0c4', tail: 'thin', tailColour: '#ffa0b8', noseColour: '#ff7a96', mouth: 'teeth', hasWhiskers: true },
    // Squeaky, a hamster.
    { coat: '#f2b25c', belly: '#fff4e0', ears: 'small', tail: 'none', muzzle: 'cheeks', noseColour: '#ff7a96', mouth: 'teeth', hasWhiskers: true },
    // Peanut, a chipmunk with its nut.
    {
        coat: '#c8864e', belly: '#fbe6c8', ears: 'small', tail: 'bushy', tailMark: '#8a5030', noseColour: '#5a3020',
        markings: { face: [flat('M-5 58h10l-2 30h-6z', '#6a3a24'), both(flat('M14 104l22 -4l-20 6z', '#fff4e0'))] },
        over: peanut,
    },
    // Whiskers, a cat.
    { coat: '#f4c45a', belly: '#fff0c8', head: 'fluffy', noseColour: '#ff7a96', hasWhiskers: true, iris: '#2fa84a' },
    // Luna, a cat of the night.
    {
        coat: '#aaa0f0', belly: '#e8e4ff', head: 'fluffy', noseColour: '#ff7a96', hasWhiskers: true, iris: '#3a6ae8',
        over: [at(50, 40, crescent(), 1, 20), twinkle(-52, 50, 1), twinkle(66, 74, 0.7)],
    },
    // Tiger, a striped tomcat.
    {
        coat: '#f5802a', belly: '#ffe4c0', head: 'fluffy', noseColour: '#ff7a96', hasWhiskers: true, iris: '#2fa84a',
        markings: stripes('#b8401a'),
    },
    // Shadow, a black cat with glowing eyes.
    {
        coat: '#463a6e', belly: '#6a5a9a', inner: '#c07aff', paws: '#6a5a9a', head: 'fluffy', noseColour: '#c07aff',
        hasWhiskers: true, iris: '#e8b020',
    },
    // Buddy, a puppy with a patch.
    {
        coat: '#f6e6c6', ears: 'floppy', earColour: '#b0703e', tail: 'curl', muzzle: 'broad', mouth: 'tongue',
        markings: { face: flat(oval(21, 94, 16, 15), '#c88450') },
    },
    // Daisy, a golden puppy with a flower.
    { coat: '#eab46a', ears: 'floppy', earColour: '#c07a3a', muzzle: 'broad', mouth: 'tongue', over: at(-44, 62, daisy, 1.1) },
    // Rex, a shepherd in its collar.
    {
        coat: '#dca064', belly: '#f8e0b8', ears: 'tall', earColour: '#5a3a30', inner: '#8a5a48', head: 'long', tail: 'bushy',
        tailColour: '#6a4434', muzzle: 'broad', mouth: 'tongue',
        markings: { face: flat(whole('M0 56C20 56 30 62 34 74Q14 70 0 80'), '#5a3a30'), body: flat(oval(0, 126, 40, 14), '#5a3a30') },
        over: collar('#e8384a'),
    },
    // Bella, a poodle with a ribbon.
    {
        coat: '#ffa8d4', belly: '#ffd8ec', ears: 'puffs', tail: 'pompom', muzzle: 'small', mouth: 'w', iris: '#c03a8a',
        noseColour: '#8a2a5a', over: at(0, 46, ribbon('#9a4ae8'), 1, -10),
    },
    // Fang, a wolf.
    {
        coat: '#8e96b0', belly: '#eceff8', ears: 'tall', head: 'fluffy', tail: 'bushy', tailMark: '#eceff8', muzzle: 'broad',
        mouth: 'fangs', iris: '#e8a020', ruff: '#eceff8',
    },
    // Hunter, a fox.
    {
        coat: '#f5822e', belly: '#fff6ea', ears: 'tall', inner: '#43305a', head: 'fluffy', tail: 'bushy', tailMark: '#fff6ea',
        muzzle: 'broad', paws: '#43305a', iris: '#e8a020', hasWhiskers: true,
        markings: { face: both(flat('M0 104Q30 96 50 100Q40 130 0 138z', '#fff6ea')) },
    },
    // Spirit, a wolf of the forest, green and glowing.
    {
        coat: '#44d8a8', belly: '#c8fff0', ears: 'tall', inner: '#1f9a78', head: 'fluffy', tail: 'bushy', tailMark: '#c8fff0',
        muzzle: 'broad', mouth: 'fangs', iris: '#ffd83a', noseColour: '#1f6a5a', ruff: '#c8fff0',
        over: [at(62, 150, herb('#7ae050'), 1.3, 10), twinkle(-58, 56, 0.9, '#d8fff0')],
    },
    // Whisk, a raccoon in a top hat.
    {
        coat: '#a4a6bc', belly: '#e4e4ee', ears: 'small', inner: '#43305a', tail: 'ringed', tailMark: '#43305a',
        muzzle: 'small', hasWhiskers: true, iris: '#e8a020',
        markings: { face: both(flat('M4 90Q22 80 44 90Q40 108 22 108Q8 106 4 96z', '#43305a')) },
        over: at(0, 64, hats.topHat(), 1, 8),
    },
    // Frost, a wolf of ice.
    {
        coat: '#d0ecff', belly: '#ffffff', ears: 'tall', inner: '#8ac8ff', head: 'fluffy', tail: 'bushy', tailMark: '#ffffff',
        muzzle: 'broad', mouth: 'fangs', iris: '#2f8be8', noseColour: '#2a4a8a', paws: '#eaf6ff', ruff: '#ffffff',
        over: [at(62, 154, snowflake('#9fe4ff'), 1.1), twinkle(-58, 56, 0.9, '#e0f8ff')],
    },
    // Hopper, a frog king.
    null,
    // Scales, a young dragon.
    {
        coat: '#44c060', belly: '#ffe08a', ears: 'horns', tail: 'spiky', tailColour: '#44c060', tailMark: '#ffb030',
        muzzle: 'broad', mouth: 'fangs', iris: '#e8a020', noseColour: '#1f6a3a', paws: '#7ad888',
        markings: { body: line('M-18 150Q0 156 18 150M-20 164Q0 170 20 164M-18 178Q0 184 18 178', '#d8a840', 2) },
        behind: wings('#2fa0a0'),
        over: small('M-8 60L0 46L8 60z', '#ffb030'),
    },
    // Snapper, a crocodile.
    null,
    // Stripes, a tiger cub.
    {
        coat: '#ff9a2e', belly: '#fff4e0', ears: 'small', inner: '#fff4e0', head: 'fluffy', tail: 'curl', muzzle: 'cheeks',
        noseColour: '#ff7a96', hasWhiskers: true, iris: '#2fa84a', markings: stripes('#5a2a2a'),
        over: collar('#7445d6', '#4de3ff'),
    },
];

/** The frog and the crocodile sit low, with their eyes on top of the head. */
function lowSitter({ coat, belly, top, snout, tail, over }) {
    return [
        tail,
        both(
            part(oval(36, 182, 28, 20), coat, {
                depth: 4,
                markings: spots(dark(coat, 0.2), [44, 176, 5], [30, 188, 3]),
            }),
        ),
        part(oval(0, 162, 36, 34), coat, { markings: flat(oval(0, 170, 24, 24), belly) }),
        both(limb('M18 150L20 188', coat, 13), small(oval(22, 192, 13, 8), light(coat, 0.3))),
        both(part(oval(26, 78, 18, 17), coat, { depth: 3 })),
        part(top, coat, { markings: snout.markings }),
        snout.over,
        both(at(26, 78, eye({ iris: '#e8a020', size: 0.9, pupil: 1.05 }))),
        shine(-34, 90, 6),
        blush(40, 116),
        over,
    ];
}

pets[16] = lowSitter({
    coat: '#6cd048',
    belly: '#eafaa8',
    top: oval(0, 108, 56, 36),
    snout: { markings: spots(dark('#6cd048', 0.2), [40, 94, 4], [-44, 100, 3]), over: mouths.grin },
    over: at(0, 64, hats.crown('#e8384a'), 0.72),
});

pets[18] = lowSitter({
    coat: '#5aa84a',
    belly: '#e8e0a0',
    top: oval(0, 100, 50, 32),
    snout: {
        markings: [],
        over: [
            part('M-38 108Q-40 142 0 144Q40 142 38 108Q0 116 -38 108z', '#7ac060', { depth: 3 }),
            line('M-34 118Q0 128 34 118', ink, 2.2),
            [-26, -13, 0, 13, 26].map((x) => inked(`M${x - 3.5} ${120 + Math.abs(x) / 10}l3.5 7l3.5 -7z`, white, 1.1)),
            spots(ink, [-8, 112, 2], [8, 112, 2]),
        ],
    },
    tail: tails.thick('#5aa84a', '#3f7a38'),
    over: both(small('M8 66l6 -10l6 10zM30 62l5 -9l5 9z', '#3f7a38')),
});

export const petDrawings = pets.map((pet) => (Array.isArray(pet) ? pet : sitting(pet)));
