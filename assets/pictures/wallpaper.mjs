// "scenes/wallpaper": the tile that fills the window around the stage.
import { gameIcon } from '../lib/sources.mjs';
import { line, path, place, rect, svg } from '../lib/svg.mjs';

const GROUND = '#241752';
const RAISED = '#2b1c61';
const EMBLEM = '#3d2b86';

const emblem = (name, x, y) => place(gameIcon(name, EMBLEM), x, y, 58);
const diamond = (x, y) => `M${x} ${y - 60}l60 60-60 60-60-60z`;
const quilt = [[60, 60], [180, 60], [60, 180], [180, 180]].map(([x, y]) => diamond(x, y)).join('');

export default () => ({
    'scenes/wallpaper': svg(480, 480, [
        rect(0, 0, 240, 240, 0, GROUND), path(quilt, RAISED), line(quilt, '#1e1345', 2),
        emblem('crown', 60, 58), emblem('crossed-swords', 180, 60),
        emblem('checked-shield', 60, 180), emblem('raven', 180, 180),
    ], '0 0 240 240'),
});
