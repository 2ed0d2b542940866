// The drawing vocabulary of all generators. A drawing is a piece of SVG text, by convention in a box of
// 128 x 128 units; `sprite` or `svg` makes a whole picture of it.
import { createHash } from 'node:crypto';

export const INK = '#2a1636';

/** An id that depends only on what it names, so that a picture's source stays the same from build to build. */
export const idFor = (...parts) => `i${createHash('sha1').update(JSON.stringify(parts)).digest('hex').slice(0, 10)}`;

export const join = (...drawings) => drawings.flat(Infinity).filter(Boolean).join('');
export const times = (count, draw) => join(Array.from({ length: count }, (_, index) => draw(index)));

/** A picture of `width` x `height` pixels. */
export const svg = (width, height, drawing, viewBox = `0 0 ${width} ${height}`) =>
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${width}" height="${height}" viewBox="${viewBox}">${join(drawing)}</svg>`;

// Shapes. `extra` takes further attributes, most often `ink()`.
export const stroke = (colour, width) =>
    `stroke="${colour}" stroke-width="${width}" stroke-linejoin="round" stroke-linecap="round"`;
export const ink = (width = 2.5) => stroke(INK, width);
export const path = (d, fill, extra = '') => `<path d="${d}" fill="${fill}" ${extra}/>`;
export const line = (d, colour, width) => path(d, 'none', stroke(colour, width));
export const rect = (x, y, width, height, radius, fill, extra = '') =>
    `<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${radius}" fill="${fill}" ${extra}/>`;
export const ellipse = (x, y, rx, ry, fill, extra = '') =>
    `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${fill}" ${extra}/>`;
export const circle = (x, y, radius, fill, extra = '') => ellipse(x, y, radius, radius, fill, extra);

/** The point at `degrees` clockwise from twelve o'clock. */
export function polar(x, y, radius, degrees) {
    const angle = (degrees * Math.PI) / 180;
    return [x + radius * Math.sin(angle), y - radius * Math.cos(angle)].map((value) => Number(value.toFixed(2)));
}

/** Path data of a star with one point up. */
export function starPath(x, y, outer, inner, points = 5) {
    const corner = (_, index) => polar(x, y, index % 2 ? inner : outer, (index * 180) / points);
    return `M${Array.from({ length: points * 2 }, corner).join('L')}z`;
}

/** Outlined lettering, centred on x with its baseline at y. */
export function label(text, x, y, size, fill = '#fff', outline = size / 5) {
    const letters = (attributes) =>
        `<text x="${x}" y="${y}" font-family="Rubik" font-weight="800" font-size="${size}" text-anchor="middle" ` +
        `${attributes}>${text}</text>`;
    return join(outline > 0 && letters(`fill="${INK}" ${ink(outline)}`), letters(`fill="${fill}"`));
}

/** A gradient as [definition, paint]: put the definition into the drawing and use the paint as a fill. */
export function gradient(colours, direction = 'down') {
    const id = idFor(colours, direction);
    const stops = colours.map((colour, index) =>
        `<stop offset="${index / (colours.length - 1)}" stop-color="${colour}"/>`);
    const end = { down: 'x2="0" y2="1"', right: 'x2="1" y2="0"', diagonal: 'x2="1" y2="1"' }[direction];
    const definition = direction === 'radial'
        ? `<radialGradient id="${id}">${join(stops)}</radialGradient>`
        : `<linearGradient id="${id}" ${end}>${join(stops)}</linearGradient>`;
    return [definition, `url(#${id})`];
}

/** `draw(paint)` with a gradient for its paint. */
export function shaded(colours, draw, direction = 'down') {
    const [definition, paint] = gradient(colours, direction);
    return join(definition, draw(paint));
}

// Arrangement.
export const transform = (how, ...drawings) => `<g transform="${how}">${join(drawings)}</g>`;
export const fade = (opacity, ...drawings) => `<g opacity="${opacity}">${join(drawings)}</g>`;
export const mirror = (drawing) => transform('matrix(-1 0 0 1 128 0)', drawing);

/** Puts the centre of a drawing at (x, y), `size` units across and turned by `degrees`. */
export const place = (drawing, x, y, size, degrees = 0) =>
    transform(`translate(${x} ${y}) rotate(${degrees}) scale(${size / 128}) translate(-64 -64)`, drawing);

export function clip(shape, ...drawings) {
    const id = idFor('clip', shape);
    return `<clipPath id="${id}">${shape}</clipPath><g clip-path="url(#${id})">${join(drawings)}</g>`;
}

// Filters.
function filtered(primitives, drawing, [x, y, width, height] = [-12, -12, 152, 152]) {
    const id = idFor(primitives, x, y, width, height);
    return `<filter id="${id}" filterUnits="userSpaceOnUse" x="${x}" y="${y}" width="${width}" height="${height}" ` +
        `color-interpolation-filters="sRGB">${primitives}</filter><g filter="url(#${id})">${join(drawing)}</g>`;
}

const channels = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));

/** The colour `share` of the way from one "#rrggbb" to another. */
export function mix(from, to, share) {
    const blend = channels(from).map((value, index) => Math.round(value + (channels(to)[index] - value) * share));
    return `#${blend.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

/**
 * `hue` turns all colours by so many degrees, `saturation` scales them, and `tint` ("#rrggbb", or a list of
 * colours from dark to light) repaints the drawing by its brightness, which also works on grey ones.
 */
export function recolour(drawing, { hue = 0, saturation = 1, tint } = {}) {
    if (tint) {
        const ramp = Array.isArray(tint) ? tint : [INK, mix(tint, INK, 0.35), tint, mix(tint, '#ffffff', 0.75)];
        const tables = ['R', 'G', 'B'].map((name, index) =>
            `<feFunc${name} type="table" tableValues="${ramp.map((c) => (channels(c)[index] / 255).toFixed(3)).join(' ')}"/>`);
        return filtered(
            `<feColorMatrix type="saturate" values="0"/><feComponentTransfer>${join(tables)}</feComponentTransfer>`,
            drawing);
    }
    if (hue === 0 && saturation === 1) return drawing;
    return filtered(
        `<feColorMatrix type="hueRotate" values="${hue}"/><feColorMatrix type="saturate" values="${saturation}"/>`,
        drawing);
}

/**
 * The house finish that makes all sources one family: ink outline, inner shade and rim light.
 * `area` is [x, y, width, height], for a drawing that outgrows the usual box.
 */
export function finish(drawing, { outline = 2.6, shade = 0.3, area } = {}) {
    return filtered(`
        <feColorMatrix in="SourceGraphic" type="saturate" values="1.1" result="colour"/>
        <feGaussianBlur in="SourceAlpha" stdDeviation="${outline}"/>
        <feComponentTransfer result="grown"><feFuncA type="linear" slope="16" intercept="-.6"/></feComponentTransfer>
        <feFlood flood-color="${INK}"/>
        <feComposite in2="grown" operator="in" result="outline"/>
        <feOffset in="SourceAlpha" dx="-2" dy="-4"/>
        <feGaussianBlur stdDeviation="1.6" result="raised"/>
        <feFlood flood-color="#30104a" flood-opacity="${shade}"/>
        <feComposite in2="raised" operator="out"/>
        <feComposite in2="SourceAlpha" operator="in" result="shade"/>
        <feOffset in="SourceAlpha" dx="1" dy="2" result="lowered"/>
        <feFlood flood-color="#fff" flood-opacity=".35"/>
        <feComposite in2="lowered" operator="out"/>
        <feComposite in2="SourceAlpha" operator="in" result="rim"/>
        <feMerge>
            <feMergeNode in="outline"/><feMergeNode in="colour"/><feMergeNode in="shade"/><feMergeNode in="rim"/>
        </feMerge>`, drawing, area);
}

/** A square picture of a drawing as it stands, with a margin for outlines. */
export const plainSprite = (drawing, size = 192) => svg(size, size, drawing, '-6 -6 140 140');

/** A square picture of a drawing with the house finish. */
export const sprite = (drawing, size = 192, options = {}) => plainSprite(finish(drawing, options), size);

/** The pictures "<set>/<name>" from drawings by name, or from a list of them by position. */
export const spriteSet = (set, drawings, size = 192) =>
    Object.fromEntries(Object.entries(drawings).map(([name, drawing]) => [`${set}/${name}`, sprite(drawing, size)]));
