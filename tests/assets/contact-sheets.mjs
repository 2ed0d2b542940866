// Lays out every built picture to be looked at, one sheet for each set: contact-sheets.mjs <assets> <screens>
import path from 'node:path';
import { writeContactSheets } from '../../assets/lib/sheets.mjs';
import { filesUnder } from './files.mjs';

const [assetDir, sheetDir] = process.argv.slice(2).map((folder) => path.resolve(folder));
const pictureDir = path.join(assetDir, 'pictures');
const names = filesUnder(pictureDir)
    .map((file) => path.relative(pictureDir, file).replace(/\.png$/, ''))
    .sort(new Intl.Collator('en', { numeric: true }).compare);
await writeContactSheets(names, assetDir, sheetDir);
