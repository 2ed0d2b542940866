// Our own drawings of the things that turn up in many pictures: currencies, packs, chests and eggs.
import { noto } from './sources.mjs';
import {
    circle, clip, ellipse, fade, finish, INK, ink, join, label, line, mix, path, place, polar, rect, shaded, starPath,
    stroke, times, transform,
} from './svg.mjs';

/** The colours of the item classes, as the game shows them. */
export const CLASS_COLOURS = {
    common: '#d5d3b8', rare: '#ffb703', legendary: '#33d768', epic: '#9c33d7', mythical: '#d73339',
};

export const lighter = (colour, share = 0.5) => mix(colour, '#ffffff', share);
export const darker = (colour, share = 0.3) => mix(colour, INK, share);

/** `place` for a drawing that overlaps others and so needs an outline of its own. */
export const layer = (drawing, x, y, size, degrees = 0) =>
    place(finish(drawing, { outline: Math.min(3.6, 190 / size), shade: 0.2 }), x, y, size, degrees);

/** A drawing with a smaller one at its lower right corner. */
export const badged = (drawing, badge, size = 62) =>
    join(place(drawing, 58, 58, 114), layer(badge, 126 - size / 2, 126 - size / 2, size));

export const sparkle = (x, y, radius, fill = '#fff') =>
    path(`M${x} ${y - radius}q0 ${radius} ${radius} ${radius}q${-radius} 0 ${-radius} ${radius}` +
        `q0 ${-radius} ${-radius} ${-radius}q${radius} 0 ${radius} ${-radius}z`, fill);

export const glow = (colour) =>
    shaded([`${colour}ff`, `${colour}aa`, `${colour}00`], (paint) => circle(64, 64, 69, paint), 'radial');

export const gem = (x, y, radius, colour) =>
    join(circle(x, y, radius, colour, ink(2.2)), circle(x - radius / 3, y - radius / 3, radius / 3, '#fff'));

export const fatStar = (fill) => path(starPath(64, 68, 54, 28), fill, stroke(fill, 14));

/** A glossy disc with a darker lip, the ground of many small signs. */
export const disc = (light, dark, ...signs) => join(
    circle(64, 66, 56, darker(dark)),
    shaded([light, dark], (paint) => ellipse(64, 62, 55, 53, paint)),
    ellipse(64, 30, 34, 16, '#fff', 'opacity=".25"'),
    signs);

/** A thick line with an ink edge. */
export const inkedLine = (d, colour, width) => join(line(d, INK, width + 7), line(d, colour, width));

const coinBlank = (light, face, dark) => join(
    circle(64, 64, 56, dark), ellipse(64, 60, 54, 52, light), circle(64, 62, 40, mix(face, dark, 0.7)),
    ellipse(64, 65, 38, 37, face));

export const coin = () =>
    join(coinBlank('#ffd93b', '#ffc526', '#f39a0c'), path(starPath(64, 65, 28, 13), '#fff3a6', stroke('#fff3a6', 4)));

export const caveCoin = () => join(
    coinBlank('#c9a6ff', '#8f5ae8', '#5c32b0'),
    path('M64 38c16 0 25 10 25 23 0 8-4 13-10 16v10H49V77c-6-3-10-8-10-16 0-13 9-23 25-23z', '#f4ecff'),
    circle(54, 63, 7, '#5c32b0'), circle(74, 63, 7, '#5c32b0'), line('M59 80v7M69 80v7', '#8f5ae8', 3));

export const ruby = () => join(
    path('M32 16h64l26 34-58 66L6 50z', '#e81d55'), path('M32 16l10 34H6z', '#ff6f93'),
    path('M32 16h32L42 50z', '#ff9db5'), path('M64 16l22 34H42z', '#ffc6d4'), path('M64 16h32L86 50z', '#ff6f93'),
    path('M42 50h44l-22 66z', '#ff3d6e'), path('M86 50h36l-58 66z', '#b30f43'));

export const meat = () => noto('meat-on-bone');

const PUZZLE_OUTLINE = 'M14 38h28c-12-34 42-34 30 0h24v26c34-12 34 42 0 30v24H70c12-32-42-32-30 0H14V92c30 12 30-40 0-28z';

export const puzzle = (colour = '#4db4f5') => join(
    shaded([lighter(colour, 0.4), colour], (paint) => path(PUZZLE_OUTLINE, paint, stroke(paint, 6))),
    line('M21 55V45h12M50 24q2-6 9-6', '#ffffffb0', 5));

/** A thick, pale piece, which stands out on the cell of its own class colour. */
export function classFragment(itemClass) {
    const colour = CLASS_COLOURS[itemClass];
    const side = darker(colour, 0.45);
    return join(
        transform('translate(1 6)', path(PUZZLE_OUTLINE, side, stroke(side, 6))),
        transform('translate(-1 -4)',
            shaded(['#ffffff', lighter(colour, 0.7), lighter(colour, 0.25)],
                (paint) => path(PUZZLE_OUTLINE, paint, stroke(paint, 6))),
            path(starPath(66, 70, 19, 9), colour, stroke(side, 3))));
}

export const warpStone = (colour = '#35b6f0') => join(
    path('M64 4l42 24 10 50-30 44H42L12 78l10-50z', darker(colour, 0.25)),
    path('M64 4L22 28 12 78l18-4 7-36 27-16z', lighter(colour, 0.6)),
    path('M64 4l42 24-15 10-27-16z', lighter(colour, 0.35)),
    path('M12 78l30 44 8-18-20-30z', colour),
    shaded([lighter(colour, 0.25), colour], (paint) => path('M64 22l27 16 7 36-20 30H50L30 74l7-36z', paint)),
    path('M50 42h28q0 14-10 22 10 8 10 22H50q0-14 10-22-10-8-10-22z', '#fff', stroke(darker(colour, 0.5), 3)),
    path('M55 83q2-9 9-13 7 4 9 13zM57 52h14l-7 8z', '#ffb81f'),
    line('M47 41h34M47 87h34', darker(colour, 0.5), 5));

export const binoculars = () => {
    const barrel = (x) => join(
        rect(x - 14, 16, 28, 22, 6, '#4a3f6b', ink()),
        shaded(['#9d7bf0', '#6a46c8'], (paint) => path(`M${x - 18} 32h36l9 52h-54z`, paint, ink()), 'right'),
        circle(x, 86, 28, '#ffcf3a', ink()),
        shaded(['#d5f6ff', '#3aa0f0'], (paint) => circle(x, 86, 20, paint, ink())),
        line(`M${x - 12} 85q1-10 11-11`, '#fff', 4));
    return join(rect(48, 42, 32, 26, 5, '#4a3f6b', ink()), barrel(33), barrel(95),
        rect(57, 32, 14, 20, 4, '#ffcf3a', ink()));
};

export const ticket = () => transform('rotate(-18 64 64)',
    shaded(['#ffe55c', '#ff9f1a'], (paint) => path('M8 30h112v22a12 12 0 0 0 0 24v22H8V76a12 12 0 0 0 0-24z', paint)),
    rect(26, 37, 76, 54, 7, '#fff6df', stroke('#e8552f', 3)),
    place(noto('locomotive'), 64, 61, 54));

/** A bundle of one to three sticks. */
export function dynamite(sticks, caption) {
    const stick = (x) => join(
        shaded(['#ff8a78', '#e8203c', '#b5122e'], (paint) => rect(x - 14, 36, 28, 82, 7, paint, ink()), 'right'),
        ellipse(x, 40, 12, 4, '#ffc9b8'));
    const half = sticks * 13 + 3;
    return join(
        transform('rotate(20 64 70)',
            line('M62 38q-2-18 12-20', '#f6d9a0', 6),
            times(sticks, (index) => stick(62 + (index - (sticks - 1) / 2) * 26)),
            rect(62 - half, 58, half * 2, 13, 3, '#4a3f6b', ink()),
            path(starPath(80, 17, 17, 8, 7), '#ff9f1a'), path(starPath(80, 17, 9, 4.5, 7), '#fff3a6')),
        caption && label(caption, 64, 118, 36));
}

// Where the pieces of a heap lie, from the back to the front, as [x, y, size, degrees].
const HEAPS = {
    few: [[64, 42, 68, 0], [36, 84, 66, -14], [92, 86, 66, 14]],
    many: [[64, 28, 52, 0], [42, 60, 52, -14], [86, 60, 52, 14], [26, 96, 50, -10], [102, 96, 50, 12], [64, 98, 56, 0]],
    brim: [[64, 24, 46, 6], [36, 42, 44, -18], [92, 42, 44, 18], [64, 52, 44, 0]],
};

const heap = (piece, kind = 'few') => join(HEAPS[kind].map((spot) => layer(piece, ...spot)));

const sack = (piece, colour) => join(
    layer(piece, 48, 22, 40, -16), layer(piece, 78, 20, 40, 14),
    path('M30 26q34 14 68 0L84 52H44z', darker(colour, 0.12), ink()),
    shaded([lighter(colour, 0.25), colour], (paint) =>
        path('M44 48h40c26 18 36 40 30 56-4 14-22 18-50 18s-46-4-50-18c-6-16 4-38 30-56z', paint, ink())),
    rect(39, 43, 50, 11, 5, '#ffe08a', ink()),
    layer(piece, 64, 88, 50));

const barrel = (piece) => join(
    heap(piece, 'brim'),
    shaded(['#d98a45', '#9a5226'], (paint) => path('M14 58h100q2 36-12 64H26Q12 94 14 58z', paint, ink()), 'right'),
    line('M38 60q-2 32 6 60M64 60v60M90 60q2 32-6 60', '#0004', 2),
    rect(9, 56, 110, 12, 5, '#c3cfe0', ink()), rect(17, 102, 94, 10, 4, '#c3cfe0', ink()));

export const CHESTS = {
    wooden: { body: '#c0712f', trim: '#7d4a2b', lock: '#ffcf3a' },
    stone: { body: '#a3a9b8', trim: '#6b7189', lock: '#d9dee8', masonry: true },
    iron: { body: '#4f6a96', trim: '#d3deee', lock: '#d3deee' },
    gold: { body: '#e8452f', trim: '#ffcf3a', lock: '#ffcf3a', jewel: '#35c9a0' },
    diamond: { body: '#7a55e0', trim: '#a8f0ff', lock: '#a8f0ff', jewel: '#ff3d6e' },
};

function chestBox({ body, trim, masonry }) {
    const band = (x) =>
        join(rect(x, 64, 14, 50, 4, trim, ink()), circle(x + 7, 86, 2, '#0005'), circle(x + 7, 104, 2, '#0005'));
    return join(
        shaded([darker(body, 0.3), body], (paint) => rect(10, 64, 108, 48, 6, paint, ink())),
        line(`M13 84h102M13 98h102${masonry ? 'M48 84v14M80 84v14M64 98v12' : ''}`, '#0004', 2),
        band(20), band(94), rect(5, 60, 118, 12, 4, trim, ink()));
}

const chestLock = ({ lock, jewel }, y) => join(
    rect(50, y, 28, 32, 9, lock, ink()),
    jewel ? gem(64, y + 16, 8, jewel) : [circle(64, y + 12, 4.5, INK), rect(62, y + 12, 4, 12, 2, INK)]);

export function chest(look) {
    return join(
        shaded([lighter(look.body, 0.25), look.body], (paint) =>
            path('M9 64V48q0-28 28-28h54q28 0 28 28v16z', paint, ink())),
        line(`M14 42h100${look.masonry ? 'M64 22v20M46 42v16M82 42v16' : ''}`, '#0004', 2),
        line('M42 29h30', '#ffffff70', 4),
        [20, 94].map((x) => [rect(x, 19, 14, 46, 5, look.trim, ink()), circle(x + 7, 38, 2, '#0005')]),
        chestBox(look), chestLock(look, 52));
}

/** A chest with its lid up, empty unless given a piece to be filled with. */
export function openChest(look, piece) {
    return transform('translate(0 8)',
        path('M16 50L8 16q0-16 18-16h76q18 0 18 16l-8 34z', look.trim, ink()),
        path('M24 48l-6-30q0-9 10-9h72q10 0 10 9l-6 30z', darker(look.body, 0.35), ink(2)),
        line('M21 22h86M23 35h82', '#0003', 2),
        path('M18 46h92l11 17H7z', darker(look.body, 0.75), ink()),
        piece && [[48, 34, 40, -12], [80, 32, 40, 12], [28, 52, 38, -20], [100, 52, 38, 20], [64, 50, 42, 0]]
            .map((spot) => layer(piece, ...spot)),
        chestBox(look), chestLock(look, 62));
}

/** A pack of "money", "meat" or "rubies"; `size` runs from 0 (a few pieces) to 5 (a treasure). */
export function pack(currency, size) {
    const currencies = { money: [coin, '#d9984a'], meat: [meat, '#e9d3a0'], rubies: [ruby, '#8f5ae8'] };
    const [drawPiece, sackColour] = currencies[currency];
    const piece = drawPiece();
    const packs = [
        () => heap(piece, 'few'), () => heap(piece, 'many'), () => sack(piece, sackColour), () => barrel(piece),
        () => openChest(CHESTS.iron, piece), () => openChest(CHESTS.diamond, piece),
    ];
    return packs[size]();
}

const EGG_OUTLINE = 'M64 6C92 6 108 52 108 79a44 43 0 0 1-88 0C20 52 36 6 64 6z';
const zigzag = (y) => `M10 ${y}${times(5, () => 'l11-11 11 11')}`;
const EGG_PATTERNS = {
    spots: (colour) =>
        [[78, 34, 12], [36, 64, 15], [82, 80, 16], [52, 108, 11], [110, 56, 9]].map((spot) => circle(...spot, colour)),
    zigzags: (colour) => [line(zigzag(52), colour, 8), line(zigzag(92), colour, 8),
        times(4, (i) => circle(32 + i * 22, 67, 3.5, colour))],
    scales: (colour) => times(6, (row) =>
        times(6, (i) => line(`M${i * 22 - (row % 2) * 11 + 9} ${22 + row * 16}a11 12 0 0 0 22 0`, colour, 3.5))),
    stars: (colour) => [[72, 34, 11], [40, 66, 14], [84, 76, 17], [54, 104, 10]].map(([x, y, r]) =>
        path(starPath(x, y, r, r / 2), colour, stroke(colour, 3))),
    flames: (colour) => [
        path('M14 128V70q12 4 16 14 0-24 14-36 0 18 10 24 2-20 16-34-2 24 10 36 8-6 10-18 10 12 8 28l16-12v56z',
            colour),
        path('M28 128q-2-20 8-30 4 8 12 8 0-18 16-28 0 18 12 26l12-12q10 18 8 36z', lighter(colour, 0.6))],
    bands: (colour) => times(4, (i) => line(`M10 ${26 + i * 24}q54 20 108 0`, colour, 9)),
};

export const egg = (shell, marks, pattern) => clip(path(EGG_OUTLINE, '#000'),
    shaded([lighter(shell, 0.35), shell], (paint) => path(EGG_OUTLINE, paint)),
    EGG_PATTERNS[pattern](marks),
    fade(0.6, line('M38 46q5-19 17-27', '#fff', 7)));

export const classEgg = (itemClass) => egg(...{
    common: ['#fff1d0', '#b9a67e', 'spots'],
    rare: ['#ffb703', '#fff6df', 'zigzags'],
    legendary: ['#33d768', '#14934a', 'scales'],
    epic: ['#9c33d7', '#ffe55c', 'stars'],
    mythical: ['#d71f39', '#ffa51f', 'flames'],
}[itemClass]);

const CRACK = 'M0 66l24-6 16 12 14-14 16 14 16-14 14 12 28-6';
const shellHalf = (itemClass, edge) => clip(path(`${CRACK}V${edge}H0z`, '#000'), classEgg(itemClass));

/** The two halves of a broken egg. */
export const eggShell = (itemClass) =>
    join(place(shellHalf(itemClass, 128), 62, 68, 118, -6), layer(shellHalf(itemClass, 0), 72, 56, 112, 16));

/** Whatever has just hatched, looking out of the lower half of its egg. */
export const hatched = (itemClass, drawing) => join(drawing, place(shellHalf(itemClass, 128), 64, 74, 124));

/** A nest of twigs around whatever is drawn in it. */
export const nest = (content) => join(
    ellipse(64, 78, 56, 18, '#6b3b26'),
    content,
    path('M6 76q58 30 116 0 2 44-58 44T6 76z', '#c98a45', ink()),
    line('M4 84q34 22 74 14M48 94q44 6 76-12M20 104q36 14 70 4', '#8a5226', 4),
    line('M10 92q24 14 48 13M70 104q26-2 44-14M30 89q16 6 34 5', '#f0c07a', 3.5));

export const cave = () => join(
    path('M4 116l12-52 22-38 30-16 28 20 18 38 10 48z', '#8e93b3'),
    path('M16 64l22-38 30-16-14 28-18 14-12 64H4z', '#b4b9d6'), path('M96 30l18 38 10 48h-22l-8-56z', '#6f7396'),
    shaded(['#1c0e2a', '#4a2478'], (paint) => path('M32 116V86q2-38 32-40 30 2 32 40v30z', paint, ink())),
    path('M46 80l14 6q-2 8-9 6t-5-12zM82 80l-14 6q2 8 9 6t5-12z', '#ffe55c'),
    path('M98 118l-4-22 10-14 8 16-2 20zM110 118l4-20 10-4v14l-4 10z', '#5fe3ff', ink(2)));

export const shop = () => join(
    rect(18, 48, 92, 68, 5, '#f6d9a0'), rect(28, 70, 36, 28, 4, '#6fd3ff', ink(3)), line('M36 88l10-10', '#fff', 3),
    rect(74, 68, 26, 48, 4, '#b5622b', ink(3)), circle(80, 92, 2.5, '#ffcf3a'),
    rect(10, 108, 108, 12, 4, '#9a5a2e', ink()),
    times(5, (i) =>
        path(`M${22 + i * 16.8} 14h16.8L${28 + i * 24} 48a12 12 0 0 1-24 0z`, i % 2 ? '#fff' : '#f0364f', ink(2))));

/** Path data of the slice of a disc between two angles, clockwise from twelve o'clock. */
export const slice = (x, y, radius, from, to) =>
    `M${x} ${y}L${polar(x, y, radius, from)}A${radius} ${radius} 0 0 1 ${polar(x, y, radius, to)}z`;

export const WHEEL_COLOURS = ['#3aa0f0', '#9c5ae8', '#ffd93b', '#4cc93a', '#ff8a2a', '#ff7ac0', '#2fd0c4', '#fff1d0'];

export const smallWheel = () => join(
    circle(64, 68, 56, '#ffb81f'),
    WHEEL_COLOURS.map((colour, i) => path(slice(64, 68, 46, i * 45 - 22.5, i * 45 + 22.5), colour, ink(2))),
    times(8, (i) => circle(...polar(64, 68, 51.5, i * 45 + 22.5), 2.6, '#fff')),
    gem(64, 68, 11, '#ffcf3a'), path('M51 5h26L64 34z', '#e8203c', ink()));

export const arrow = (light, dark) =>
    shaded([light, dark], (paint) => path('M64 12l48 52H84v50H44V64H16z', paint, stroke(paint, 10)));

export const bolt = (light, dark) =>
    shaded([light, dark], (paint) => path('M80 6L20 74h34l-8 48 62-72H72z', paint, stroke(paint, 6)));

export const upArrow = () => arrow('#a5f04f', '#3fb52a');

const greenSign = (d, width) => shaded(['#a5f04f', '#3fb52a'], (paint) => path(d, paint, stroke(paint, width)));
export const tick = () => greenSign('M12 68l14-14 22 22 54-54 14 14-68 70z', 10);
export const plus = () => greenSign('M53 16h22v37h37v22H75v37H53V75H16V53h37z', 14);

export const padlock = (isOpen = false) => join(
    line(isOpen ? 'M40 60V32a24 22 0 0 1 47-6' : 'M40 60V38a24 24 0 0 1 48 0v22', '#cfd8e8', 14),
    shaded(['#ffe55c', '#ff9f1a'], (paint) => rect(18, 54, 92, 68, 16, paint, ink())),
    line('M30 66h24', '#ffffffa0', 5), circle(64, 82, 10, INK), path('M60 84h8l3 22H57z', INK));

export const advert = () => join(
    line('M44 8l20 20L86 8', '#cfd8e8', 6),
    shaded(['#b48cff', '#7445d6'], (paint) => rect(6, 26, 116, 92, 18, paint, ink())),
    shaded(['#8fe0ff', '#2f8be8'], (paint) => rect(17, 37, 94, 68, 11, paint, ink())),
    path('M52 52l32 19-32 19z', '#fff', ink(3)));

export const fly = () => join(
    [-1, 1].map((side) => transform(`translate(64 0) scale(${side} 1)`,
        line('M14 84l20 12 2 14M12 98l10 12v10', '#3b3560', 5),
        transform('rotate(-32 8 58)', ellipse(38, 58, 32, 17, '#d5f6ff', ink()),
            line('M14 58h40M30 58l18-8M30 58l18 8', '#8fc9ea', 2)))),
    ellipse(64, 84, 24, 30, '#4f8f9c', ink()), line('M44 88q20 10 40 0M49 101q15 8 30 0', '#2f5868', 4),
    circle(64, 54, 23, '#4a4478', ink()),
    [50, 78].map((x) => [circle(x, 47, 14, '#fff', ink()), circle(x + (64 - x) / 5, 49, 6.5, INK),
        circle(x - 2 + (64 - x) / 5, 46, 2.2, '#fff')]),
    line('M57 66q7 6 14 0', '#fff', 3));
