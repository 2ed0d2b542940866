// Dresses the thirty families into 180 monsters.

import { aura, cape, hats, weapons } from './attire.mjs';
import * as beasts from './beasts.mjs';
import { moods } from './faces.mjs';
import * as insects from './insects.mjs';
import * as oddities from './oddities.mjs';
import { at, figure, gold } from './pen.mjs';
import { transform } from '../../lib/svg.mjs';

// In the order of the monster table's categories.
const families = [
    [insects.ants, oddities.goblins, beasts.bats, insects.flies, beasts.frogs],
    [beasts.boars, beasts.rats, beasts.dogs, insects.grasshoppers, insects.crabs],
    [insects.butterflies, oddities.mushrooms, oddities.tomatoes, oddities.onions, oddities.pumpkins],
    [oddities.pizzas, oddities.slimes, oddities.skulls, insects.worms, oddities.chests],
    [oddities.elves, beasts.seals, beasts.eagles, beasts.pigeons, insects.beetles],
    [beasts.turtles, oddities.bananas, beasts.rabbits, beasts.gorillas, beasts.tigers],
].flat();

// A family's looks, weakest first. Each family takes the next of a look's [hat, weapon] outfits.
const looks = [
    { size: 0.9, mood: 'cheeky', outfits: [[]] },
    {
        size: 0.92,
        mood: 'angry',
        outfits: [
            ['bandana', 'club'],
            ['straw', 'fork'],
            ['bandana', 'spear'],
        ],
    },
    {
        size: 0.94,
        mood: 'sly',
        outfits: [
            ['ranger', 'spear'],
            ['wizard', 'staff'],
            ['topHat', 'sword'],
            ['ranger', 'bow'],
        ],
    },
    {
        size: 0.96,
        mood: 'wild',
        outfits: [
            ['miner', 'hammer'],
            ['jester', 'mace'],
            ['horned', 'club'],
        ],
    },
    {
        size: 0.98,
        mood: 'rogue',
        outfits: [
            ['horned', 'axe'],
            ['pirate', 'sword'],
            ['plumed', 'mace'],
        ],
    },
    {
        size: 1,
        mood: 'furious',
        outfits: [
            ['crown', 'staff'],
            ['crown', 'axe'],
            ['crown', 'sword'],
            ['crown', 'hammer'],
        ],
        isBoss: true,
    },
];

const regalia = [
    { cloth: '#6a3fd0', flame: '#ffb02e' },
    { cloth: '#3a2a66', flame: '#ff5a3c' },
    { cloth: '#d02848', flame: '#c05aff' },
];

export const monsterCount = families.length * looks.length;

/** The monster with a sprite id, standing on the origin, at most 220 units tall and as wide; a boss shines in its
 * aura unless `withAura` is false. */
export function monster(id, { withAura = true } = {}) {
    const category = Math.floor(id / looks.length);
    const family = families[category];
    const { size, mood, outfits, isBoss } = looks[id % looks.length];
    const [hat, weapon] = outfits[category % outfits.length];
    const skin = family.skins[id % looks.length];
    const { cloth, flame } = regalia[category % regalia.length];

    const expression = moods[mood](skin);
    const eyes = (y, scale, spread = 15) => at(0, y, expression.eyes(spread), scale);
    const mouth = (y, scale) => at(0, y, expression.mouth, scale);
    const face = (y, scale) => [eyes(y, scale), mouth(y + 22 * scale, scale * 0.92)];
    const held = weapon && family.hand && at(...family.hand, weapons[weapon](isBoss ? gold : undefined), 1, 4);

    const [hatY, hatScale] = family.hat;
    const body = figure(
        isBoss && family.cape && cape(family.cape, cloth),
        family.draw({ skin, eyes, mouth, face, weapon: held }),
        hat && at(0, hatY, hats[hat](), hatScale * (isBoss ? 1.2 : 1), category % 2 ? 5 : -5),
    );
    return at(0, -200 * size, [withAura && isBoss && aura(flame), body], size);
}

/** The monster fitted to the box of 128 x 128 units that icons are drawn in, feet at the bottom; a short one is
 * drawn larger. A boss keeps its aura out of the box, where the finish would outline it. */
export const boxedMonster = (id, size = 0.55) =>
    transform(`translate(64 124) scale(${size})`, monster(id, { withAura: false }));
