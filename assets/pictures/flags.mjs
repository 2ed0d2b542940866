// "Flags/c_<code>" for every country of flags.json, and the four flags of no country, "Flags2/c_<name>".
import { readFileSync } from 'node:fs';
import { gameIcon } from '../lib/sources.mjs';
import { circle, clip, ink, line, path, place, rect, starPath, stroke, svg, transform } from '../lib/svg.mjs';

const read = (file) => readFileSync(new URL(file, import.meta.url), 'utf8');

// A flag's cloth is 128 x 96 units.
const country = (code) =>
    read(`../node_modules/flag-icons/flags/4x3/${code}.svg`).replace('<svg ', '<svg width="128" height="96" ');

const alliance = () => [
    rect(0, 0, 128, 96, 0, '#12479e'),
    circle(64, 48, 18, 'none', stroke('#fff', 2.5)),
    path(starPath(64, 48, 30, 8, 4), '#fff'),
    line('M12 48h16M100 48h16M64 6v7M64 83v7', '#fff', 2.5),
];

const pirate = () => [rect(0, 0, 128, 96, 0, '#241c30'), place(gameIcon('skull-crossed-bones'), 64, 48, 78)];

const framed = (cloth) => svg(136, 104, transform('translate(4 4)',
    clip(rect(0, 0, 128, 96, 12, '#000'),
        rect(0, 0, 128, 96, 0, '#fff'), cloth, rect(0, 0, 128, 12, 0, '#ffffff28'),
            rect(0, 86, 128, 10, 0, '#30104a28')),
    rect(0, 0, 128, 96, 12, 'none', ink(7))));

export default () => ({
    'Flags2/c_onz': framed(country('un')),
    'Flags2/c_eu': framed(country('eu')),
    'Flags2/c_nato': framed(alliance()),
    'Flags2/c_pirate': framed(pirate()),
    ...Object.fromEntries(JSON.parse(read('../flags.json')).map((code) => [`Flags/c_${code}`, framed(country(code))])),
});
