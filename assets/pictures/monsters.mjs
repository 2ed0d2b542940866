import { monster, monsterCount } from './world/bestiary.mjs';
import { canvas, times } from './world/pen.mjs';

const view = [-112, -219, 224, 224];

export default () => ({
    ...Object.fromEntries(times(monsterCount, (id) => [`monsters/${id}`, canvas(view, 512 / 224, monster(id))])),
    'monsters/empty': canvas([0, 0, 4, 4], 1),
});
