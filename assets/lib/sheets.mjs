// Contact sheets: all pictures of a set on one page, to judge them side by side.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { inParallel, pictureFile, rasterise } from './raster.mjs';
import { INK, svg } from './svg.mjs';

const SHEET_WIDTH = 1680;
const CAPTION_HEIGHT = 18;

function contactSheet(names, outDir) {
    const columns = names.length > 60 ? 14 : names.length > 12 ? 10 : 6;
    const cell = SHEET_WIDTH / columns;
    const rowHeight = cell + CAPTION_HEIGHT;
    const cells = names.map((name, index) => {
        const data = readFileSync(pictureFile(outDir, name)).toString('base64');
        return `<g transform="translate(${(index % columns) * cell} ${Math.floor(index / columns) * rowHeight})">
            <image x="4" y="4" width="${cell - 8}" height="${cell - 8}" xlink:href="data:image/png;base64,${data}"/>
            <text x="${cell / 2}" y="${cell + 9}" font-family="Rubik" font-weight="500" font-size="13"
                  text-anchor="middle" fill="${INK}">${path.posix.basename(name)}</text></g>`;
    });
    const height = Math.ceil(names.length / columns) * rowHeight;
    return svg(SHEET_WIDTH, height, `<rect width="100%" height="100%" fill="#8fd0f0"/>${cells.join('')}`);
}

/** Writes sheet-<set>.png for every set among `names`. */
export async function writeContactSheets(names, outDir, sheetDir) {
    const setOf = (name) => name.split('/')[0];
    await inParallel(new Set(names.map(setOf)), (set) => {
        const members = names.filter((name) => setOf(name) === set);
        return rasterise(contactSheet(members, outDir), path.join(sheetDir, `sheet-${set}.png`), outDir);
    });
}
