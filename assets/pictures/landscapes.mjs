import { caveMap, cavern, lands } from './world/lands.mjs';
import { canvas } from './world/pen.mjs';
import { caveTerrain, terrains, terrainView } from './world/terrains.mjs';

const background = (draw) => canvas([0, 0, 540, 960], 1.5, draw());
const terrain = (drawing) => canvas(terrainView, 2, drawing);

export default () => ({
    ...Object.fromEntries(lands.map((land, i) => [`backgrounds/${i}`, background(land)])),
    'backgrounds/cave': background(cavern),
    'backgrounds/cave-map': background(caveMap),
    ...Object.fromEntries(
        terrains.flatMap((kinds, land) => kinds.map((drawing, i) => [`terrains/${land}-${i}`, terrain(drawing)])),
    ),
    'terrains/cave': terrain(caveTerrain),
});
