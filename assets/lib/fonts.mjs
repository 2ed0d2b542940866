// The game's typeface, for the game itself and for lettering inside pictures.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const WEIGHTS = { Medium: 500, Bold: 700, ExtraBold: 800 };

// Lettering must not depend on the fonts of the machine that builds it, so the rasteriser sees only ours.
const FONT_CONFIG = `<fontconfig>
  <dir prefix="relative">fonts</dir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>
`;

function writeIfChanged(file, content) {
    if (!existsSync(file) || !readFileSync(file).equals(content)) writeFileSync(file, content);
}

export const fontConfigFile = (outDir) => path.join(outDir, '.fonts.conf');

/** Writes fonts/Rubik-<Weight>.ttf. */
export function copyFonts(outDir) {
    mkdirSync(path.join(outDir, 'fonts'), { recursive: true });
    for (const [name, weight] of Object.entries(WEIGHTS)) {
        const source = `../node_modules/@expo-google-fonts/rubik/${weight}${name}/Rubik_${weight}${name}.ttf`;
        writeIfChanged(path.join(outDir, 'fonts', `Rubik-${name}.ttf`), readFileSync(new URL(source, import.meta.url)));
    }
    writeIfChanged(fontConfigFile(outDir), Buffer.from(FONT_CONFIG));
}
