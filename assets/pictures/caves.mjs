import { entrances, plainEntrance } from './world/entrances.mjs';
import { canvas } from './world/pen.mjs';

const picture = (entrance) => canvas([-100, -186, 200, 200], 2, entrance);

export default () => ({
    ...Object.fromEntries(entrances.map((entrance, i) => [`caves/${i}`, picture(entrance)])),
    'caves/default': picture(plainEntrance),
});
