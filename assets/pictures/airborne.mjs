// What drifts across the main screen: the weather and the reward fly.

import { moods } from './world/faces.mjs';
import { insectWing } from './world/insects.mjs';
import {
    at,
    both,
    canvas,
    figure,
    flat,
    flipped,
    glow,
    gold,
    graded,
    ink,
    limb,
    line,
    oval,
    part,
    shine,
    times,
} from './world/pen.mjs';
import { leaf } from './world/scenery.mjs';

// The fly's three pictures share one frame, so they are simply stacked; the wings hinge at its centre.
const flyPicture = (drawing) => canvas([-96, -96, 192, 192], 1, figure(drawing));
const wing = at(6, 0, insectWing, 0.86, -12);

const flyBody = [
    both(
        limb('M20 22l20 12l2 16', '#54408a', 4),
        limb('M16 50l14 14v12', '#54408a', 4),
        limb('M10 -58q4 -18 18 -20', '#54408a', 3),
    ),
    part(oval(0, 32, 29, 38), gold, { markings: [26, 46].map((y) => line(`M-32 ${y}q32 14 64 0`, '#54408a', 9)) }),
    part(oval(0, -26, 38, 35), '#7a8ae0'),
    at(0, -33, moods.cheeky().eyes(14), 1.15),
    line('M-10 -9q10 10 20 0', ink, 3),
];

const particle = (...drawing) => canvas([-16, -16, 32, 32], 3, drawing);
const snowflake = times(6, (i) => at(0, 0, line('M0 0v-13M-4 -11l4 4l4 -4', '#ffffff', 2), 1, 60 * i));

// Nested wedges give the beam soft sides.
const ray = times(8, (i) =>
    graded(`M${-4 - 2 * i} 0H${4 + 2 * i}L${14 + 7 * i} 512H${-14 - 7 * i}z`, '#fffbd030', '#fffbd020', '#fffbd000'),
);

export default () => ({
    'fly/body': flyPicture(flyBody),
    'fly/wing-left': flyPicture(flipped(wing)),
    'fly/wing-right': flyPicture(wing),
    'weather/ray': canvas([-64, 0, 128, 512], 1, ray),
    'weather/snow': particle(glow(0, 0, 16, '#8fb4f0'), snowflake),
    'weather/leaf': particle(at(0, -1, leaf('#ff9a2e'), 1.1, 30)),
    'weather/bubble': particle(
        flat(oval(0, 0, 14), '#d8f8ff', 0.25),
        line(oval(0, 0, 14), '#ffffffc0', 1.4),
        shine(-5, -7, 4.5),
        line('M9 3q-1 5 -6 6', '#ffffffa0', 1.5),
    ),
});
