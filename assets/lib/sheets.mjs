// Contact sheets: all pictures of a set on one page, to judge them side by side.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { inParallel, pictureFile, rasterise } from './raster.mjs';
import { INK, svg } from './svg.mjs';

const SHEET_WIDTH = 1680;
const CAPTION_HEIGHT = 18;

const embedded = (outDir, name) =>
    `data:image/png;base64,${readFileSync(pictureFile(outDir, name)).toString('base64')}`;

function contactSheet(names, outDir) {
    const columns = names.length > 60 ? 14 : names.length > 12 ? 10 : 6;
    const cell = SHEET_WIDTH / columns;
    const rowHeight = cell + CAPTION_HEIGHT;
    const cells = names.map((name, index) => {
        return `<g transform="translate(${(index % columns) * cell} ${Math.floor(index / columns) * rowHeight})">
            <image x="4" y="4" width="${cell - 8}" height="${cell - 8}" xlink:href="${embedded(outDir, name)}"/>
            <text x="${cell / 2}" y="${cell + 9}" font-family="Rubik" font-weight="500" font-size="13"
                  text-anchor="middle" fill="${INK}">${path.posix.basename(name)}</text></g>`;
    });
    const height = Math.ceil(names.length / columns) * rowHeight;
    return svg(SHEET_WIDTH, height, `<rect width="100%" height="100%" fill="#8fd0f0"/>${cells.join('')}`);
}

// The pets are judged beside the monsters they are drawn to match: each row is pets, then monsters.
const PETS = Array.from({ length: 20 }, (_, i) => `items/${3000 + i}`);
const MONSTERS = Array.from({ length: 30 }, (_, i) => `monsters/${6 * i + (i % 5)}`);

function companionSheet(outDir) {
    const rows = [PETS.slice(0, 10), MONSTERS.slice(0, 10), PETS.slice(10), MONSTERS.slice(10, 20), MONSTERS.slice(20)];
    return contactSheet(rows.flat(), outDir);
}

// Every land with each terrain that the monster table stands on it, placed as the fight places it, and cropped
// to the stage. Row = background, column = terrain.
const LANDS = 8;
const TERRAINS = 8;
const STAGE = [0, 380, 540, 420];

function landSheet(outDir) {
    const cell = SHEET_WIDTH / TERRAINS;
    const scale = cell / STAGE[2];
    const rowHeight = STAGE[3] * scale + CAPTION_HEIGHT;
    const scenes = [];
    for (let land = 0; land < LANDS; ++land) {
        const background = embedded(outDir, `backgrounds/${land}`);
        for (let terrain = 0; terrain < TERRAINS; ++terrain) {
            const id = `stage${land}-${terrain}`;
            scenes.push(`<g transform="translate(${terrain * cell} ${land * rowHeight})">
                <clipPath id="${id}"><rect width="${STAGE[2]}" height="${STAGE[3]}"/></clipPath>
                <g transform="scale(${scale})" clip-path="url(#${id})"><g transform="translate(0 ${-STAGE[1]})">
                    <image width="540" height="960" xlink:href="${background}"/>
                    <image x="30" y="530" width="480" height="200"
                           xlink:href="${embedded(outDir, `terrains/${land}-${terrain}`)}"/>
                    <image x="75" y="268" width="390" height="390"
                           xlink:href="${embedded(outDir, `monsters/${6 * terrain}`)}"/>
                </g></g>
                <text x="${cell / 2}" y="${STAGE[3] * scale + 13}" font-family="Rubik" font-weight="500" font-size="13"
                      text-anchor="middle" fill="${INK}">${land}-${terrain}</text></g>`);
        }
    }
    return svg(SHEET_WIDTH, LANDS * rowHeight, `<rect width="100%" height="100%" fill="#8fd0f0"/>${scenes.join('')}`);
}

/** Writes sheet-<set>.png for every set among `names`. */
export async function writeContactSheets(names, outDir, sheetDir) {
    const setOf = (name) => name.split('/')[0];
    await inParallel(new Set(names.map(setOf)), (set) => {
        const members = names.filter((name) => setOf(name) === set);
        return rasterise(contactSheet(members, outDir), path.join(sheetDir, `sheet-${set}.png`), outDir);
    });
    const have = new Set(names);
    if (PETS.every((name) => have.has(name)) && MONSTERS.every((name) => have.has(name)))
        await rasterise(companionSheet(outDir), path.join(sheetDir, 'sheet-pets-and-monsters.png'), outDir);
    if (have.has(`terrains/${LANDS - 1}-${TERRAINS - 1}`) && have.has(`backgrounds/${LANDS - 1}`))
        await rasterise(landSheet(outDir), path.join(sheetDir, 'sheet-lands.png'), outDir);
}
