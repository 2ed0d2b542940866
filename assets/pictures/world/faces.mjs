// Monsters' expressions. Eyes and mouths are drawn about their own centre, for a head some 90 units wide.

import { at, both, dark, flat, flipped, glow, ink, inked, inside, line, oval, soft, spots, whole } from './pen.mjs';

const white = '#ffffff';

/** An eye about its own centre; `lid` is drawn over the eyeball. */
export function eye({ size = 1, iris = '#7a3fc4', pupil = 1, lid, ball = white }) {
    const outline = oval(0, 0, 11, 12.5);
    const gaze = [spots(iris, [0, 0, 7]), spots(ink, [0, -0.4, 4.8]), spots(white, [-2.4, -3, 2.4], [2.4, 2.6, 1.1])];
    const content = [flat(outline, dark(ball, 0.18)), at(0, 2.5, flat(outline, ball)), at(-1.6, 1.6, gaze, pupil), lid];
    return at(0, 0, [inside(outline, content), line(outline, ink, 2)], size);
}

const lid = (skin, inner, outer) => inked(`M-14 ${inner}L14 ${outer}V-16H-14z`, dark(skin, 0.15));
const frown = soft('M-12 -6L13 -16l-2 -4L-11 -10z', ink, 2.2);
const raised = line('M-7 -17q8 -6 16 0', ink, 3.4);
const scowl = line('M-9 -13q8 -5 17 -5', ink, 3.6);

const pair =
    (left, right = left) =>
    (spread) => [flipped(at(spread, 0, left)), at(spread, 0, right)];

function openMouth(outline, teeth, tongueY) {
    return [flat(outline, '#5a0f2c'), inside(outline, flat(oval(0, tongueY, 11, 8), '#ff6b81'), teeth), line(outline)];
}

const tooth = (x, y, length, width = 4) =>
    inked(`M${x - width} ${y}l${width} ${length}l${width} ${-length}z`, white, 1.2);

const smile = openMouth(whole('M0 0Q8 0 14 -3Q13 13 0 13'), both(tooth(7, -2, 8, 3.4)), 14);
const fangs = openMouth(whole('M0 0Q10 0 20 -4Q17 17 0 17'), both(tooth(11, -3, 12, 4.6)), 17);
const smirk = [tooth(9, 4, 8), line('M-15 2Q2 10 18 -2m-2 -3l4 5', ink, 2.8)];
const grinOutline = whole('M0 1Q12 1 21 -4Q20 14 0 14');
const grin = [inked(grinOutline, white, 2.4), inside(grinOutline, line('M-21 0l7 8 7 -5 7 8 7 -8 7 5 7 -8', ink, 1.6))];
const tongue = [fangs, inked('M-4 9q7 -3 13 0q3 15 -6 15t-7 -15z', '#ff6b81'), line('M2.5 11v7', '#c73a5c', 1.4)];
const roar = openMouth(
    whole('M0 -2Q12 -1 24 -7Q25 21 0 21'),
    [both(tooth(16, -6, 16, 5), tooth(5, -3, 8, 4.5), tooth(10, 22, -10))],
    22,
);

const eyePatch = [line('M-22 -16L24 6', ink, 2.6), inked('M-11 -9L12 -2q0 15 -12 14T-11 -9z', '#43305a')];
const scar = line('M8 -24L2 22m-2 -4l6 1M4 -21l6 1', '#a3203c', 1.8);
const blazing = (skin) => [
    glow(0, 2, 22, '#ffe23a', 0.6),
    eye({ ball: '#ffe94a', iris: '#e8203c', pupil: 0.8, lid: lid(skin, -2, -13) }),
    frown,
];

/** Each takes the skin's colour and gives `eyes(spread)` and `mouth`. */
export const moods = {
    cheeky: () => ({ eyes: pair([eye({ size: 1.08 }), at(0, -2, scowl)]), mouth: smile }),
    angry: (skin) => ({ eyes: pair([eye({ iris: '#e8503c', lid: lid(skin, -5, -16) }), frown]), mouth: fangs }),
    sly: (skin) => ({ eyes: pair([eye({ iris: '#2fa84a', lid: lid(skin, -1, -4) }), scowl]), mouth: smirk }),
    wild: () => ({
        eyes: pair([eye({ size: 0.85, pupil: 0.65 }), scowl], [eye({ size: 1.2, pupil: 0.55 }), at(0, -3, raised)]),
        mouth: tongue,
    }),
    rogue: () => ({ eyes: pair([eye({ iris: '#2f7be8' }), frown], eyePatch), mouth: grin }),
    furious: (skin) => ({ eyes: pair(blazing(skin), [scar, blazing(skin)]), mouth: roar }),
};
