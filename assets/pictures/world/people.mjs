// Heroes and lords, built on the same frame as an upright monster (see anatomy.mjs). A person has
//   skin, hair, iris, clothes   colours
//   style     a key of `hairstyles`; beard: a key of `beards`
//   outfit    a key of `outfits`
//   hat       [key of `hats`, colour]; weapon: [key of `weapons`, colour]
//   hood, mask   colours, when worn
//   lashes, pointedEars, stern, eyePatch   true or left out

import { biped, blush, fist, pink } from './anatomy.mjs';
import { gem, hats, weapons } from './attire.mjs';
import {
    at,
    both,
    dark,
    figure,
    flat,
    flipped,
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
    spots,
    steel,
    times,
    whole,
} from './pen.mjs';

const sweptFringe = 'M-45 94C-56 30 56 30 45 94Q40 74 20 66Q4 80 -18 73Q-38 76 -45 94z';
const partedFringe = whole('M0 45C34 45 52 66 45 102Q38 72 0 64');
const spikes =
    'M-44 92L-52 66L-42 66L-44 46L-28 52L-20 32L-6 46L10 28L18 46L38 38L38 56L52 60L44 92L36 70L24 76L14 66L2 77L-8 67L-22 76L-34 70z';

// Each gives what lies behind the head and what lies over the brow.
const hairstyles = {
    bald: () => [],
    short: (hair) => [null, part(sweptFringe, hair, { depth: 3 })],
    spiky: (hair) => [null, part(spikes, hair, { depth: 3 })],
    long: (hair) => [
        part(whole('M0 46C44 46 54 74 52 106Q52 130 62 146Q40 158 0 150'), dark(hair, 0.15)),
        part(partedFringe, hair, { depth: 3 }),
    ],
    bob: (hair) => [
        part(whole('M0 46C46 46 58 84 52 122Q40 134 0 128'), dark(hair, 0.15)),
        part(sweptFringe, hair, { depth: 3 }),
    ],
    curly: (hair) => [
        times(9, (i) => at(0, 88, small(oval(0, -42, 16), hair), 1, -120 + 30 * i)),
        part(partedFringe, hair, { depth: 3 }),
    ],
    braids: (hair) => [
        null,
        [
            both(times(4, (i) => small(oval(49 + i, 146 - 13 * i, 7 + i, 9), hair))),
            part(partedFringe, hair, { depth: 3 }),
        ],
    ],
};

const moustache = whole('M0 108Q12 104 20 111Q26 114 30 109Q28 124 12 119L0 114');
const beards = {
    moustache: () => null,
    full: (hair) => part(whole('M0 112Q30 116 42 96Q48 128 28 140Q16 152 0 152'), hair, { depth: 4 }),
    flowing: (hair) =>
        part(whole('M0 112Q30 116 42 96Q48 130 28 146Q18 162 0 172'), hair, {
            markings: both(line('M12 136q0 12 -6 22M26 126q0 8 -4 14', dark(hair), 1.6)),
        }),
};

const outfits = {
    tunic: (clothes) => [line('M-32 140L12 171', '#6a4028', 8), limb('M-24 132Q0 152 24 132', light(clothes, 0.3), 8)],
    robe: () => [line('M-24 132L0 162L24 132M0 162v10', gold, 5), gem(0, 158, 6, '#4de3ff')],
    armour: (clothes, metal = steel) => [
        part(whole('M0 138L24 134L26 172L0 174'), metal, { depth: 3 }),
        both(
            part('M24 136C44 122 64 136 62 160Q38 164 24 136z', metal, {
                depth: 4,
                markings: line('M62 160Q38 164 24 136', gold, 7),
            }),
        ),
        gem(0, 157, 6, clothes),
    ],
    goldArmour: (clothes) => outfits.armour(clothes, gold),
    furs: () => [
        both(
            [
                [50, 152],
                [38, 142],
                [22, 144],
            ].map(([x, y]) => small(oval(x, y, 13, 11), '#f5ecdc')),
        ),
        gem(0, 154, 7, gold),
    ],
};

function face({ skin, hair, iris = '#6a4028', lashes, stern, eyePatch }) {
    const eye = [
        inked(oval(0, 0, 9, 10), '#ffffff', 1.4),
        spots(iris, [-1, 0.6, 6.8]),
        spots(ink, [-1, 0.4, 4.2]),
        spots('#ffffff', [-3, -2.6, 2.3], [1.6, 3.4, 1]),
        line(`M-9 -3Q-1 -15 9 -4${lashes ? 'l4 -3' : ''}`, ink, 2.8),
    ];
    const brow = line(stern ? 'M-9 -11L10 -17' : 'M-8 -15q8 -5 16 -1', dark(hair, 0.5), lashes ? 2.6 : 4.2);
    const patch = [line('M-24 -20L24 4'), inked(oval(0, 0, 10.5), '#43305a')];
    return [
        flipped(at(18, 95, [eye, brow])),
        at(18, 95, eyePatch ? patch : [eye, brow]),
        blush(29, 111),
        line('M-3 108q3 3 6 0', dark(skin, 0.45), 2),
    ];
}

const smile = [
    inked('M-10 117q10 2 20 0q-2 10 -10 10t-10 -10z', '#8a2040', 1.8),
    flat('M-8 118q8 2 16 0l-1 3h-14z', '#ffffff'),
];
const setJaw = line('M-8 120q9 4 17 -2');

function head(person) {
    const { skin, hair, style, beard, hat, hood, mask, pointedEars, stern } = person;
    const [back, fringe] = hairstyles[style](hair);
    const pointed = part('M38 88Q54 78 70 68Q66 102 40 110z', skin, {
        depth: 3,
        markings: flat('M46 94L62 80Q58 98 46 102z', pink),
    });
    const cowl = whole('M0 30C36 38 60 70 58 104Q54 138 0 146');
    return {
        back: hood ? part(cowl, dark(hood, 0.2)) : back,
        front: [
            !hood && both(pointedEars ? pointed : small(oval(43, 100, 7, 9), skin)),
            part(whole('M0 52C30 52 43 70 43 96C43 122 20 135 0 135'), skin, { depth: 4 }),
            face(person),
            beard && beards[beard](hair),
            stern ? at(0, beard ? 4 : 0, setJaw) : at(0, beard ? 3 : 0, smile),
            beard && small(moustache, hair),
            mask && part(whole('M0 105L44 110Q38 134 0 144'), mask),
            fringe,
            hood && part(whole('M0 30C36 38 60 70 58 104L46 122Q46 76 0 60'), hood, { depth: 3 }),
            hat ? at(0, 62, hats[hat[0]](hat[1]), 1.25) : shine(-20, 55, 8, -22),
        ],
    };
}

const held = ([kind, colour]) => weapons[kind](colour);

/** Head and shoulders, down to y = 176. */
export function bust(person) {
    const { back, front } = head(person);
    return figure(
        back,
        part(whole('M0 126Q56 128 60 168Q60 176 50 176L0 176'), person.clothes),
        outfits[person.outfit](person.clothes),
        front,
        person.weapon && [at(62, 147, held(person.weapon), 0.95, 4), fist(62, 149, person.skin)],
    );
}

/** The whole person, standing on the origin. */
export function standing(person) {
    const { skin, clothes, outfit } = person;
    const { back, front } = head(person);
    const weapon = at(62, 146, held(person.weapon), 1, 8);
    const belt = line('M-40 172Q0 182 40 172', '#5a3420', 7);
    const dress = at(0, 30, outfits[outfit](clothes), 0.76);
    return at(0, -200, figure(back, biped({ skin, weapon, clothes, markings: belt, shoes: '#7a4a30' }, dress, front)));
}

const [fair, tan, brown, deep] = ['#ffd9b8', '#f0b888', '#c88858', '#94603e'];

/** By hero number, from 1. */
export const heroes = Object.values({
    squire: { skin: fair, hair: '#c8702c', style: 'spiky', clothes: '#58a848', outfit: 'tunic', weapon: ['club'] },
    archer: {
        skin: tan,
        hair: '#e0582c',
        style: 'braids',
        iris: '#2fa84a',
        lashes: true,
        clothes: '#2f8a58',
        outfit: 'tunic',
        hat: ['ranger'],
        weapon: ['bow'],
    },
    guard: {
        skin: brown,
        hair: '#4a3038',
        style: 'short',
        beard: 'moustache',
        stern: true,
        clothes: '#3f70d0',
        outfit: 'armour',
        hat: ['plumed', '#3f90f0'],
        weapon: ['spear'],
    },
    rogue: {
        skin: fair,
        hair: '#e8e0f8',
        style: 'bald',
        iris: '#9a4be0',
        lashes: true,
        stern: true,
        clothes: '#54408a',
        outfit: 'tunic',
        hood: '#6a50b0',
        mask: '#3a2c5c',
        weapon: ['sword'],
    },
    smith: {
        skin: tan,
        hair: '#e87828',
        style: 'short',
        beard: 'flowing',
        clothes: '#8a5a38',
        outfit: 'armour',
        hat: ['miner'],
        weapon: ['hammer'],
    },
    corsair: {
        skin: brown,
        hair: '#40284a',
        style: 'curly',
        lashes: true,
        eyePatch: true,
        clothes: '#d03048',
        outfit: 'robe',
        hat: ['pirate'],
        weapon: ['sword'],
    },
    barbarian: {
        skin: fair,
        hair: '#f0c040',
        style: 'long',
        beard: 'full',
        iris: '#2f7be8',
        stern: true,
        clothes: '#9a5030',
        outfit: 'furs',
        hat: ['horned'],
        weapon: ['axe'],
    },
    druid: {
        skin: deep,
        hair: '#90e0a0',
        style: 'long',
        iris: '#e0a020',
        lashes: true,
        pointedEars: true,
        clothes: '#209888',
        outfit: 'robe',
        hat: ['circlet', '#60f080'],
        weapon: ['staff', '#60f080'],
    },
    wizard: {
        skin: fair,
        hair: '#f0f0fa',
        style: 'long',
        beard: 'flowing',
        iris: '#2f7be8',
        clothes: '#5a48d0',
        outfit: 'robe',
        hat: ['wizard'],
        weapon: ['staff'],
    },
    valkyrie: {
        skin: fair,
        hair: '#ffd860',
        style: 'braids',
        iris: '#20a8d8',
        lashes: true,
        stern: true,
        clothes: '#48a0e8',
        outfit: 'armour',
        hat: ['winged', steel],
        weapon: ['spear'],
    },
    fireQueen: {
        skin: tan,
        hair: '#e02848',
        style: 'long',
        iris: '#e8702c',
        lashes: true,
        stern: true,
        clothes: '#a01848',
        outfit: 'goldArmour',
        hat: ['crown'],
        weapon: ['staff', '#ff3d6e'],
    },
    champion: {
        skin: tan,
        hair: '#5a3848',
        style: 'spiky',
        iris: '#2f7be8',
        clothes: '#2f7be8',
        outfit: 'goldArmour',
        hat: ['circlet'],
        weapon: ['sword', '#8fe0ff'],
    },
});

/** A player's choice is saved and sent as a position in this list, so only ever append to it. */
export const lords = Object.values({
    king: {
        skin: fair,
        hair: '#a8602c',
        style: 'short',
        beard: 'full',
        clothes: '#d03048',
        outfit: 'furs',
        hat: ['crown'],
    },
    queen: {
        skin: brown,
        hair: '#40284a',
        style: 'long',
        lashes: true,
        clothes: '#8a48d0',
        outfit: 'furs',
        hat: ['crown', '#a858f0'],
    },
    knight: {
        skin: fair,
        hair: '#e8b048',
        style: 'short',
        iris: '#2f7be8',
        stern: true,
        clothes: '#d03048',
        outfit: 'armour',
        hat: ['plumed'],
    },
    witch: {
        skin: fair,
        hair: '#f07838',
        style: 'curly',
        iris: '#2fa84a',
        lashes: true,
        clothes: '#208878',
        outfit: 'robe',
        hat: ['wizard', '#208878'],
    },
    sultan: {
        skin: brown,
        hair: '#38283c',
        style: 'bald',
        beard: 'full',
        clothes: '#20a0b0',
        outfit: 'robe',
        hat: ['turban'],
    },
    princess: {
        skin: fair,
        hair: '#ffd860',
        style: 'long',
        iris: '#20a8d8',
        lashes: true,
        clothes: '#f878b0',
        outfit: 'robe',
        hat: ['circlet', '#ff5c9a'],
    },
    captain: {
        skin: tan,
        hair: '#c84828',
        style: 'short',
        beard: 'full',
        eyePatch: true,
        clothes: '#304888',
        outfit: 'robe',
        hat: ['pirate'],
    },
    shieldMaiden: {
        skin: tan,
        hair: '#b85030',
        style: 'braids',
        lashes: true,
        stern: true,
        clothes: '#4878a8',
        outfit: 'furs',
        hat: ['horned'],
    },
    baron: {
        skin: deep,
        hair: '#e8e8f0',
        style: 'short',
        beard: 'moustache',
        clothes: '#4a3a66',
        outfit: 'robe',
        hat: ['topHat'],
    },
    elfPrince: {
        skin: fair,
        hair: '#d8ecf8',
        style: 'long',
        iris: '#2fa84a',
        pointedEars: true,
        stern: true,
        clothes: '#38a058',
        outfit: 'goldArmour',
        hat: ['circlet', '#60f080'],
    },
    jester: {
        skin: tan,
        hair: '#5868d8',
        style: 'bob',
        lashes: true,
        clothes: '#f0a828',
        outfit: 'tunic',
        hat: ['jester'],
    },
    shadow: {
        skin: brown,
        hair: '#38283c',
        style: 'bald',
        iris: '#e8a020',
        stern: true,
        clothes: '#882038',
        outfit: 'armour',
        hood: '#c03048',
        mask: '#3a2c5c',
    },
});
