import { entrances, plainEntrance } from './world/entrances.mjs';
import { canvas } from './world/pen.mjs';

const picture = (entrance) => canvas([-106, -198, 212, 212], 2, entrance);

export default () => ({
    ...Object.fromEntries(entrances.map((entrance, i) => [`caves/${i}`, picture(entrance)])),
    'caves/default': picture(plainEntrance),
});
