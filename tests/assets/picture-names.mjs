// Every picture that the game's sources name in full must have been built: picture-names.mjs <src> <pictures>
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fail, filesUnder } from './files.mjs';

const [sourceDir, pictureDir] = process.argv.slice(2);

// A text that ends in "-" or "_" is only the start of a name, finished at run time.
const pictureName = new RegExp(`"((?:${readdirSync(pictureDir).join('|')})/[\\w-]*[A-Za-z0-9])"(?!\\s*\\+)`, 'g');

for (const file of filesUnder(sourceDir)) {
    for (const [, name] of readFileSync(file, 'utf8').matchAll(pictureName)) {
        if (!existsSync(path.join(pictureDir, `${name}.png`))) fail(`${file}: there is no picture "${name}"`);
    }
}
