// Body parts that several families of monsters share.
//
// A monster faces the player, centred on x = 0, and stands on y = 200. A family has
//   skins   six colours: five ordinary looks, then the boss
//   hat     [y, scale]: where a hat's brim sits
//   hand    [x, y] of the fist that holds a weapon; left out for those that cannot hold one
//   cape    y of the shoulders, for the boss's cape; left out for those with wings
//   draw    takes { skin, eyes(y, scale, spread), mouth(y, scale), face(y, scale), weapon } and gives the drawing

import { at, both, dark, flat, flipped, ink, light, limb, line, oval, part, small, whole } from './pen.mjs';

export const pink = '#ff9db0';

export const feet = (colour, x = 22, size = 1) =>
    both(
        at(
            x,
            200,
            [
                small('M-14 -3C-16 -20 20 -22 21 -4Q21 0 16 0H-10q-4 0 -4 -3z', colour),
                line('M5 -7v6M13 -7v6', ink, 1.6),
            ],
            size,
        ),
    );

export const legs = (colour, shoes = colour, x = 18, top = 165) => [
    both(limb(`M${x - 2} ${top}L${x + 1} 190`, colour, 11)),
    feet(shoes, x + 2),
];

export const fist = (x, y, colour, size = 1) =>
    at(x, y, [small(oval(0, 0, 10, 9.5), colour), line('M3 -3h6M3 2.5h6', ink, 1.4)], size);

/** Two arms from the shoulder to the hand, both [x, y]; the one on the right holds the weapon. */
export function arms([x, y], [handX, handY], colour, width = 9) {
    const arm = limb(`M${x} ${y}Q${(x + handX) / 2} ${Math.max(y, handY) + 10} ${handX} ${handY}`, colour, width);
    return {
        behind: both(arm),
        fists: (weapon) => [
            flipped(fist(handX, handY, colour, width / 9)),
            weapon,
            fist(handX, handY, colour, width / 9),
        ],
    };
}

export const belly = (skin, y = 162, rx = 20, ry = 22) => flat(oval(0, y, rx, ry), light(skin, 0.6));

export const torso = (colour, markings = belly(colour)) =>
    part(whole('M0 118C26 118 38 146 36 166Q34 188 0 188'), colour, { markings });

/** Anything that stands upright, with a weapon at [62, 146]; `over` is drawn on the body, such as the head. */
export function biped({ skin, weapon, clothes = skin, markings, shoes = skin }, ...over) {
    const { behind, fists } = arms([26, 140], [62, 146], skin, 10);
    return [legs(skin, shoes), behind, torso(clothes, markings), over, fists(weapon)];
}

/** A body that is all head, on thin limbs, with a weapon at [76, 140]. */
export function limbed(colour, weapon, ...body) {
    const { behind, fists } = arms([44, 138], [76, 140], colour, 8);
    return [legs(colour, dark(colour, 0.15), 20), behind, body, fists(weapon)];
}

export const antennae = (skin, y) =>
    both(limb(`M22 ${y}Q34 ${y - 30} 54 ${y - 28}`, dark(skin), 3.5), small(oval(56, y - 28, 6), light(skin, 0.25)));

export const nose = (y, colour = ink, size = 1) =>
    at(0, y, [small(whole('M0 -4Q9 -5 8 0Q5 6 0 6'), colour), flat(oval(-2, -1.6, 2.6, 1.2), '#ffffff', 0.6)], size);

export const whiskers = (y, x = 30) => both(line(`M${x} ${y}l26 -6M${x} ${y + 5}l26 4`, ink, 1.5));

export const blush = (x, y) => both(flat(oval(x, y, 7, 4.4), '#ff5c7a', 0.4));

export const talons = (colour) => both(limb('M18 172v19m0 0l-10 6m10 -6l1 7m-1 -7l12 6', colour, 5));
