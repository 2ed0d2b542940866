import { canvas } from './world/pen.mjs';
import { bust, heroes, lords } from './world/people.mjs';

const portrait = (person) => canvas([-92, -4, 184, 184], 320 / 184, bust(person));

export default () =>
    Object.fromEntries([
        ...heroes.map((hero, i) => [`heroes/${i + 1}`, portrait(hero)]),
        ...lords.map((lord, i) => [`lords/${i}`, portrait(lord)]),
    ]);
