// The strokes that creatures and landscapes are drawn with. Outlines are SVG path data; drawings are SVG text,
// and a list of drawings (nested at will) counts as one, painted first to last.

import { idFor, INK, join, mix, starPath, stroke, svg } from '../../lib/svg.mjs';

export { mix };

export const ink = INK;
export const gold = '#ffcf3a';
export const steel = '#c9d5e8';
export const bone = '#fff4d8';
export const wood = '#a8622f';

const inkWidth = 2.4;

export const times = (count, draw) => Array.from({ length: count }, (_, i) => draw(i));

/** A repeatable source of numbers between two bounds. */
export function seeded(seed) {
    return (from, to) => {
        seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
        return Math.round((from + ((to - from) * seed) / 2 ** 32) * 100) / 100;
    };
}

// Colours

export const light = (colour, share = 0.45) => mix(colour, '#fffbe8', share);
export const dark = (colour, share = 0.28) => mix(colour, '#3a1050', share);

// Outlines

export const oval = (x, y, rx, ry = rx) =>
    `M${x - rx} ${y}a${rx} ${ry} 0 1 0 ${2 * rx} 0a${rx} ${ry} 0 1 0 ${-2 * rx} 0z`;

export function box(x, y, width, height, radius = 0) {
    const corner = (dx, dy) => `q${dx * dy > 0 ? `${dx} 0` : `0 ${dy}`} ${dx} ${dy}`;
    const [across, down] = [width - 2 * radius, height - 2 * radius];
    const right = `h${across}${corner(radius, radius)}v${down}${corner(-radius, radius)}`;
    return `M${x + radius} ${y}${right}h${-across}${corner(-radius, -radius)}v${-down}${corner(radius, -radius)}z`;
}

/** A whole outline from one half, which starts and ends on x = 0 and uses only M, L, Q and C. */
export const whole = (half) => half + half.replace(/(-?[\d.]+) (-?[\d.]+)/g, (_, x, y) => `${-x} ${y}`);

export const star = (x, y, points, outer, inner) => starPath(x, y, outer, inner, points);

// Placing

const transformed = (transform, drawing) => `<g transform="${transform}">${join(drawing)}</g>`;

export const at = (x, y, drawing, scale = 1, angle = 0) =>
    transformed(`translate(${x} ${y}) rotate(${angle}) scale(${scale})`, drawing);
export const flipped = (drawing) => transformed('scale(-1 1)', drawing);
export const both = (...drawing) => [flipped(drawing), drawing];
export const faded = (opacity, ...drawing) => `<g opacity="${opacity}">${join(drawing)}</g>`;

export function inside(outline, ...drawing) {
    const id = idFor(outline);
    return `<clipPath id="${id}"><path d="${outline}"/></clipPath><g clip-path="url(#${id})">${join(drawing)}</g>`;
}

// Painting

export const flat = (outline, colour, opacity = 1) => `<path d="${outline}" fill="${colour}" opacity="${opacity}"/>`;

export const line = (outline, colour = ink, width = inkWidth) =>
    `<path d="${outline}" fill="none" ${stroke(colour, width)}/>`;

/** A flat shape with its corners rounded off. */
export const soft = (outline, colour, width = 5) => `<path d="${outline}" fill="${colour}" ${stroke(colour, width)}/>`;

export const inked = (outline, colour, width = 2) => [flat(outline, colour), line(outline, ink, width)];

/** A shape filled from top to bottom with evenly spaced colours. */
export function graded(outline, ...colours) {
    const id = idFor(colours.join());
    const stops = colours.map((colour, i) => `<stop offset="${i / (colours.length - 1)}" stop-color="${colour}"/>`);
    return [`<linearGradient id="${id}" x2="0" y2="1">${join(stops)}</linearGradient>`, flat(outline, `url(#${id})`)];
}

export function glow(x, y, radius, colour, opacity = 0.8) {
    const id = idFor(`glow ${colour}`);
    const stops = `<stop stop-color="${colour}"/><stop offset="1" stop-color="${colour}" stop-opacity="0"/>`;
    return [`<radialGradient id="${id}">${stops}</radialGradient>`, flat(oval(x, y, radius), `url(#${id})`, opacity)];
}

/** A solid piece of a creature: lit from above, with a band of shade `depth` deep below, and inked. */
export function part(outline, colour, { depth = 6, markings = [] } = {}) {
    const lit = at(0, -depth, graded(outline, light(colour, 0.3), colour, colour));
    return [flat(outline, dark(colour)), inside(outline, lit, markings), line(outline)];
}

export const small = (outline, colour) => part(outline, colour, { depth: 2.5 });

/** An arm, leg or tail along a line. */
export const limb = (course, colour, width = 9) => [
    line(course, ink, width + 2 * inkWidth),
    line(course, dark(colour, 0.2), width),
    at(0, -width / 7, line(course, colour, width * 0.62)),
];

export const shine = (x, y, size, angle = -35) =>
    at(x, y, flat(oval(0, 0, size, size * 0.45), '#ffffff', 0.55), 1, angle);

/** Round spots, each given as [x, y, radius]. */
export const spots = (colour, ...list) => list.map(([x, y, radius]) => flat(oval(x, y, radius), colour));

/** Gives a figure the heavy outline and side shade that all the game's sprites share. */
export function figure(...drawing) {
    const filter = `<filter id="figure" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB">
    <feGaussianBlur in="SourceAlpha" stdDeviation="1.1"/>
    <feComponentTransfer result="grown"><feFuncA type="linear" slope="14" intercept="-.5"/></feComponentTransfer>
    <feFlood flood-color="${ink}"/><feComposite in2="grown" operator="in" result="outline"/>
    <feOffset in="SourceAlpha" dx="-6" dy="-2"/><feGaussianBlur stdDeviation="1.2" result="lit"/>
    <feFlood flood-color="#30104a" flood-opacity=".2"/><feComposite in2="lit" operator="out"/>
    <feComposite in2="SourceAlpha" operator="in" result="shade"/>
    <feMerge>
      <feMergeNode in="outline"/><feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/>
    </feMerge>
  </filter>`;
    return `${filter}<g filter="url(#figure)">${join(drawing)}</g>`;
}

/** An SVG document showing the view [x, y, width, height] at `scale` pixels a unit. */
export function canvas(view, scale, ...drawing) {
    return svg(Math.round(view[2] * scale), Math.round(view[3] * scale), join(drawing), view.join(' '));
}
