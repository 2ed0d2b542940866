// The openly licensed sets that we draw from (see CREDITS.md), each fitted to the box of 128 x 128 units.
import { readFileSync } from 'node:fs';
import { transform } from './svg.mjs';

const loadedSets = new Map();

function setIcon(setName, name) {
    if (!loadedSets.has(setName)) {
        const file = new URL(`../node_modules/@iconify-json/${setName}/icons.json`, import.meta.url);
        loadedSets.set(setName, JSON.parse(readFileSync(file, 'utf8')));
    }
    const set = loadedSets.get(setName);
    const icon = set.icons[name] ?? set.icons[set.aliases?.[name]?.parent];
    if (!icon) throw new Error(`${setName} has no picture "${name}"`);
    const width = icon.width ?? set.width;
    return width === 128 ? icon.body : transform(`scale(${128 / width})`, icon.body);
}

/** A colour emoji, such as "red-heart". */
export const noto = (name) => setIcon('noto', name);

/** A one-colour emblem, such as "lion". */
export const gameIcon = (name, fill = '#fff') => setIcon('game-icons', name).replaceAll('currentColor', fill);
