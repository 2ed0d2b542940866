// Every phrase key that the game's sources name must exist: phrase-keys.mjs <src> <phrases of one language>
import { readFileSync } from 'node:fs';
import { fail, filesUnder } from './files.mjs';

const [sourceDir, phraseDir] = process.argv.slice(2);
const keys = filesUnder(phraseDir).flatMap((file) => Object.keys(JSON.parse(readFileSync(file, 'utf8'))));

// A key is a text shaped like "UI.Yes" or "Hero/Name", or any single word that is looked up as a phrase.
const KEY = /"([A-Z][A-Za-z]*[./][\w%][\w%./ ]*|[A-Z][A-Za-z]*[./](?="\)? \+))"(\)? \+)?/g;
const LOOKED_UP = /(?:[pP]hrase: |Language::Load\(|Words\.\w+\()"(\w+)"(?! \+)/g;
const NO_PHRASE = /\.(qml|jpg|png|json|txt|php|zip)$|^(Flags\d?|HTTP)\//;

const named = new Set();
for (const file of filesUnder(sourceDir).filter((name) => /\.(h|cpp|qml)$/.test(name))) {
    const source = readFileSync(file, 'utf8');
    for (const [, key, continued] of [...source.matchAll(KEY), ...source.matchAll(LOOKED_UP)]) {
        if (NO_PHRASE.test(key)) continue;
        named.add(key);
        // Of a key that is finished at run time, only the fixed part can be checked.
        const pattern = new RegExp(`^${key.replaceAll('.', '\\.').replace(/%\d/g, '.+')}${continued ? '' : '$'}`);
        if (!keys.some((known) => pattern.test(known))) fail(`${file}: there is no phrase "${key}"`);
    }
}

for (const key of keys.filter((name) => name.startsWith('Help.') && !named.has(name))) {
    fail(`No panel shows "${key}"`);
}
