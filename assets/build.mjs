// Builds every picture, font and sound of the game: node assets/build.mjs <outDir> [--sheets <dir>] [--only a,b]
//
// A generator is a file pictures/<name>.mjs whose default export returns { "<set>/<name>": "<svg ...>" }.
// sounds/build.mjs has a default export that is given the folder to write its clips to.
// --only runs just the named generators ("sounds" is one) and leaves all other files as they are.
import { existsSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { copyFonts } from './lib/fonts.mjs';
import { removeStalePictures, updatePictures } from './lib/raster.mjs';
import { writeContactSheets } from './lib/sheets.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));

async function composePictures(isWanted) {
    const pictures = new Map();
    const files = readdirSync(path.join(here, 'pictures')).filter((file) => file.endsWith('.mjs'));
    for (const file of files.filter((name) => isWanted(path.basename(name, '.mjs'))).sort()) {
        const { default: generate } = await import(`./pictures/${file}`);
        for (const [name, source] of Object.entries(await generate())) {
            if (pictures.has(name)) throw new Error(`${file} draws ${name}, which another generator draws too`);
            pictures.set(name, source);
        }
    }
    return pictures;
}

const { values: options, positionals } = parseArgs({
    allowPositionals: true,
    options: { sheets: { type: 'string' }, only: { type: 'string' } },
});
if (positionals.length !== 1) {
    console.error('usage: node assets/build.mjs <outDir> [--sheets <dir>] [--only <generator>,...]');
    process.exit(2);
}

const outDir = path.resolve(positionals[0]);
const isWanted = (generator) => !options.only || options.only.split(',').includes(generator);

copyFonts(outDir);
const pictures = await composePictures(isWanted);
const redrawn = await updatePictures(pictures, outDir);
if (!options.only) removeStalePictures(pictures, outDir);
if (isWanted('sounds') && existsSync(path.join(here, 'sounds/build.mjs'))) {
    const { default: buildSounds } = await import('./sounds/build.mjs');
    await buildSounds(path.join(outDir, 'sounds'));
}
if (options.sheets) await writeContactSheets([...pictures.keys()], outDir, path.resolve(options.sheets));
console.log(`${pictures.size} pictures, ${redrawn} redrawn`);
