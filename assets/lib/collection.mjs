// What every piece of gear and every pet looks like, by item code. Items and event tiles both draw on it.
import { hammer, knife, shield, sword } from './gear.mjs';
import { petDrawings } from '../pictures/world/pets.mjs';
import { hatched } from './props.mjs';
import { transform } from './svg.mjs';

const RED = '#ff3d6e';
const BLUE = '#3a9bff';
const GREEN = '#3be28a';
const YELLOW = '#ffe55c';
const VIOLET = '#c77bff';

// Each list is in code order, from the plainest to the finest.
const KNIVES = {
    'Rusty knife': { blade: 'chipped', metal: 'rust', guard: 'bolster', fittings: 'rust', mark: 'rust' },
    'Hunting Knife': { blade: 'bowie', metal: 'iron', guard: 'bolster', fittings: 'bronze', handle: 'oak' },
    'Military Knife': { blade: 'saw', metal: 'gunmetal', guard: 'bar', fittings: 'olive', handle: 'olive' },
    'Iron Knife': { blade: 'straight', metal: 'iron', guard: 'bar', fittings: 'iron' },
    'Sharp Cutter': { blade: 'cleaver', metal: 'steel', guard: 'bolster', fittings: 'iron', mark: 'hole' },
    'Simple Blade': { blade: 'tanto', metal: 'steel', guard: 'bolster', fittings: 'oak', handle: 'oak' },
    'Precision Knife': { blade: 'scalpel', metal: 'steel', guard: 'bolster', fittings: 'steel', handle: 'storm' },
    'Hunting Blade': { blade: 'bowie', metal: 'steel', guard: 'drooping', fittings: 'gold', handle: 'ivory', mark: 'fuller' },
    'Combat Knife': { blade: 'saw', metal: 'steel', guard: 'swept', fittings: 'gunmetal', handle: 'crimson', jewel: RED },
    'Balanced Dagger': { blade: 'leaf', metal: 'steel', guard: 'bar', fittings: 'gold', jewel: BLUE, mark: 'fuller' },
    Venomstrike: { blade: 'wavy', metal: 'venom', guard: 'drooping', fittings: 'amethyst', handle: 'obsidian', jewel: GREEN },
    'Dragonfang Knife': { blade: 'fang', metal: 'ivory', guard: 'winged', fittings: 'jade', handle: 'crimson', jewel: RED },
    'Inferno Dagger': { blade: 'flame', metal: 'fire', guard: 'horned', fittings: 'crimson', jewel: YELLOW, mark: 'core' },
    'Stormcaller Blade': { blade: 'bolt', metal: 'gold', guard: 'winged', fittings: 'storm', handle: 'night', jewel: '#9ff5ff' },
    'Reaper’s Edge': { blade: 'sickle', metal: 'iron', guard: 'horned', fittings: 'obsidian', handle: 'ivory', jewel: GREEN },
    'Phantom Razor': { blade: 'saber', metal: 'ghost', guard: 'winged', fittings: 'ice', handle: 'amethyst', jewel: VIOLET, mark: 'stars' },
    Voidstalker: { blade: 'barbed', metal: 'amethyst', guard: 'horned', fittings: 'obsidian', handle: 'obsidian', jewel: GREEN, mark: 'runes' },
    'Obsidian Shard': { blade: 'shard', metal: 'obsidian', guard: 'drooping', fittings: 'gold', handle: 'crimson', jewel: RED, mark: 'facets' },
    'Nightfall Dagger': { blade: 'flared', metal: 'night', guard: 'swept', fittings: 'gold', handle: 'night', jewel: VIOLET, mark: 'stars' },
};

const SWORDS = {
    'Steel Sword': { blade: 'straight', metal: 'steel', guard: 'bar', fittings: 'iron' },
    'Broad Sword': { blade: 'broad', metal: 'steel', guard: 'bar', fittings: 'oak', mark: 'fuller' },
    'Iron Blade': { blade: 'tanto', metal: 'iron', guard: 'bolster', fittings: 'gunmetal', handle: 'gunmetal' },
    'Battle Sword': { blade: 'flared', metal: 'iron', guard: 'drooping', fittings: 'bronze', mark: 'fuller' },
    "Knight's Sword": { blade: 'straight', metal: 'steel', guard: 'swept', fittings: 'gold', handle: 'storm', jewel: BLUE, mark: 'fuller' },
    Longsword: { blade: 'slim', metal: 'steel', guard: 'bar', fittings: 'gold', handle: 'crimson', jewel: RED },
    "Warrior's Blade": { blade: 'saw', metal: 'steel', guard: 'horned', fittings: 'bronze', jewel: RED },
    'Short Sword': { blade: 'leaf', metal: 'bronze', guard: 'bolster', fittings: 'gold', jewel: GREEN, mark: 'fuller' },
    'Combat Saber': { blade: 'saber', metal: 'gold', guard: 'drooping', fittings: 'crimson', handle: 'obsidian', jewel: GREEN },
    'Sharp Edge': { blade: 'taper', metal: 'jade', guard: 'winged', fittings: 'gold', jewel: RED, mark: 'core' },
    'Sturdy Blade': { blade: 'broad', metal: 'amethyst', guard: 'horned', fittings: 'gold', handle: 'obsidian', jewel: GREEN, mark: 'runes' },
    'Inferno Fang': { blade: 'flame', metal: 'fire', guard: 'winged', fittings: 'obsidian', handle: 'crimson', jewel: YELLOW, mark: 'core' },
    Frostbane: { blade: 'barbed', metal: 'ice', guard: 'winged', fittings: 'steel', handle: 'night', jewel: BLUE, mark: 'runes' },
};

const SHIELDS = {
    'Basic Shield': { shape: 'heater', face: 'oak', rim: 'walnut', planks: true },
    'Wooden Buckler': { shape: 'round', face: 'oak', rim: 'iron', planks: true, studs: true },
    'Ironclad Rampart': { shape: 'tower', face: 'iron', rim: 'gunmetal', emblem: 'castle' },
    'Valiant Protector': { shape: 'kite', face: 'crimson', rim: 'iron', emblem: 'broadsword' },
    "Sentinel's Bulwark": { shape: 'heater', face: 'olive', rim: 'iron', emblem: 'white-tower' },
    'Aegis of Dawn': { shape: 'round', face: 'fire', rim: 'bronze', emblem: 'sunrise', studs: true },
    'Shield of the Forgotten Hero': { shape: 'faceted', face: 'gunmetal', rim: 'bronze', emblem: 'visored-helm' },
    'Guardian’s Bulwark': { shape: 'tower', face: 'storm', rim: 'gold', emblem: 'griffin-symbol' },
    'Aegis of the Twilight': { shape: 'kite', face: 'night', rim: 'steel', emblem: 'moon', emblemColour: YELLOW },
    'Defender’s Crest': { shape: 'crested', face: 'ice', rim: 'gold', emblem: 'fleur-de-lys' },
    'Shield of Eternal Valor': { shape: 'crested', face: 'crimson', rim: 'gold', emblem: 'lion', emblemColour: YELLOW, jewel: BLUE },
    'Dragonfire Aegis': { shape: 'horned', face: 'jade', rim: 'fire', emblem: 'dragon-head', jewel: RED },
    'Vortex Guard': { shape: 'round', face: 'storm', rim: 'jade', emblem: 'vortex', studs: true, jewel: VIOLET },
    "Sentinel's Oath": { shape: 'faceted', face: 'jade', rim: 'gold', emblem: 'eagle-emblem', jewel: RED },
    'Celestial Barrier': { shape: 'crystal', face: 'night', rim: 'gold', emblem: 'polar-star', emblemColour: YELLOW, jewel: BLUE },
    'Titan’s Embrace': { shape: 'horned', face: 'amethyst', rim: 'gold', emblem: 'fist', jewel: GREEN },
    'Obsidian Shield': { shape: 'faceted', face: 'obsidian', rim: 'amethyst', emblem: 'bat', emblemColour: '#e9c8ff', jewel: RED },
    'Ember Aegis': { shape: 'horned', face: 'fire', rim: 'obsidian', emblem: 'flame', emblemColour: '#fff3a8', jewel: YELLOW },
    'Crystal Ward': { shape: 'crystal', face: 'storm', rim: 'ice', emblem: 'snowflake-2', jewel: VIOLET },
};

const HAMMERS = {
    'Oak Hammer': { head: 'mallet', metal: 'oak', handle: 'oak', mark: 'grain' },
    'Wooden Maul': { head: 'barrel', metal: 'oak', mark: 'hoops' },
    'Timber Smash': { head: 'log', metal: 'walnut', handle: 'oak', mark: 'grain' },
    'Boulder Basher': { head: 'boulder', metal: 'stone', mark: 'cracks' },
    'Flint Smasher': { head: 'wedge', metal: 'gunmetal', fittings: 'oak', mark: 'cracks' },
    'Quarry Maul': { head: 'beaked', metal: 'steel', fittings: 'bronze', handle: 'oak' },
    'Forest Cleaver': { head: 'axe', metal: 'steel', fittings: 'venom', jewel: YELLOW },
    Ironbreaker: { head: 'anvil', metal: 'iron', fittings: 'gold', handle: 'crimson', jewel: RED },
    Thunderstrike: { head: 'block', metal: 'storm', fittings: 'steel', handle: 'night', jewel: YELLOW, mark: 'bolts' },
    'Elderwood Maul': { head: 'barrel', metal: 'walnut', fittings: 'gold', jewel: GREEN, mark: 'leaves', spikes: 'venom' },
    'Mountain’s Wrath': { head: 'peak', metal: 'gunmetal', handle: 'jade', jewel: GREEN, mark: 'snow' },
    Stonecrusher: { head: 'block', metal: 'stone', fittings: 'jade', jewel: RED, mark: 'cracks', spikes: 'steel' },
    'Volcanic Maul': { head: 'boulder', metal: 'obsidian', fittings: 'fire', handle: 'crimson', jewel: RED, mark: 'lava' },
    Earthshaker: { head: 'anvil', metal: 'sandstone', fittings: 'amethyst', handle: 'obsidian', jewel: GREEN, mark: 'cracks' },
    "God's Bastion": { head: 'block', metal: 'gold', fittings: 'amethyst', handle: 'ivory', jewel: BLUE, spikes: 'ivory' },
    'Ember Aegis': { head: 'barrel', metal: 'fire', fittings: 'obsidian', handle: 'obsidian', jewel: YELLOW, mark: 'cracks', spikes: 'crimson' },
    'Glacier Maul': { head: 'crystal', metal: 'ice', fittings: 'steel', handle: 'night', jewel: BLUE, mark: 'facets' },
};

// A pet sits in the world's units, on y = 200; this fits it to the box of the gear.
const pet = (drawing) => transform('translate(64 64) scale(0.66) translate(0 -112)', drawing);

/** The drawings of each kind; an item's code is `firstCode` plus its position. */
export const collection = () => ({
    knives: { firstCode: 0, drawings: Object.values(KNIVES).map(knife) },
    swords: { firstCode: 100, drawings: Object.values(SWORDS).map(sword) },
    shields: { firstCode: 1000, drawings: Object.values(SHIELDS).map(shield) },
    hammers: { firstCode: 2000, drawings: Object.values(HAMMERS).map(hammer) },
    pets: { firstCode: 3000, drawings: petDrawings.map(pet) },
});

/** The pet at a position of the list, just out of an egg of a class. */
export const hatchling = (itemClass, position) =>
    hatched(itemClass, transform('translate(64 56) scale(0.85) translate(-64 -64)', pet(petDrawings[position])));
