// "items/<item code>": gear, pets, eggs and consumables.
import { collection } from '../lib/collection.mjs';
import * as props from '../lib/props.mjs';
import { fade, finish, label, place, plainSprite } from '../lib/svg.mjs';

const SIZE = 256;

// Epic and mythical pieces shine, each in its own colour.
const AURAS = {
    15: '#e6d2ff', 16: '#e08aff', 17: '#ff9ad5', 18: '#a8b4ff',
    110: '#e08aff', 111: '#ffc53a', 112: '#d5f6ff',
    1014: '#fff3a8', 1015: '#e08aff', 1016: '#e08aff', 1017: '#ffc53a', 1018: '#d5f6ff',
    2012: '#ff9f4a', 2013: '#e08aff', 2014: '#fff3a8', 2015: '#ffc53a', 2016: '#d5f6ff',
    3006: '#e08aff', 3010: '#ffd0ea', 3014: '#e08aff', 3015: '#d5f6ff',
    3016: '#fff3a8', 3017: '#fff3a8', 3018: '#fff3a8', 3019: '#fff3a8',
    3102: '#e08aff', 3104: '#ffc53a',
};

// Egg codes put epic before legendary; class fragments do the opposite.
const EGG_CLASSES = ['common', 'rare', 'epic', 'legendary', 'mythical'];
const FRAGMENT_CLASSES = ['common', 'rare', 'legendary', 'epic', 'mythical'];

// Packs of one size would look alike, so each bears its yield. In code order, as [size, caption].
const MONEY_PACKS = [
    [0, '200'], [0, '500'], [1, '1K'], [1, '2K'], [2, '5K'], [3, '10K'], [3, '15K'], [3, '20K'], [4, '25K'], [5, '50K'],
];
const RUBY_PACKS = [[0, '5'], [1, '10'], [2, '20'], [3, '25'], [4, '50'], [5, '75']];
const MEAT_PACKS = [
    [0, '500'], [1, '1K'], [2, '5K'], [2, '10K'], [3, '15K'], [3, '20K'], [3, '25K'], [4, '50K'], [5, '100K'],
    [0, '200'],
];
const WARP_STONES = [['#35b6f0', '5m'], ['#2fd0b0', '10m'], ['#7a7af0', '15m'], ['#e05ad0', '30m']];

// The caption goes to the top: item cells keep their lower edge for the count.
const captioned = (drawing, caption) =>
    [place(drawing, 64, 70, 116), label(caption, 8 + caption.length * 10.5, 28, 30)];

function drawings() {
    const byCode = {
        3999: props.coin(),
        4100: props.ruby(),
        6999: props.meat(),
        8000: props.binoculars(),
        8001: props.ticket(),
        8002: captioned(props.dynamite(1), '25%'),
        8003: captioned(props.dynamite(2), '50%'),
        8004: captioned(props.dynamite(3), '100%'),
        8010: props.caveCoin(),
        8011: props.bolt('#9ff5ff', '#2f8be8'),
    };
    const add = (firstCode, list) => list.forEach((drawing, index) => (byCode[firstCode + index] = drawing));
    const packs = (currency, rows) => rows.map(([size, caption]) => captioned(props.pack(currency, size), caption));

    for (const kind of Object.values(collection())) add(kind.firstCode, kind.drawings);
    add(3100, EGG_CLASSES.map(props.classEgg));
    add(3110, EGG_CLASSES.map(props.eggShell));
    add(4000, packs('money', MONEY_PACKS));
    add(4101, packs('rubies', RUBY_PACKS));
    add(5000, FRAGMENT_CLASSES.map(props.classFragment));
    add(6000, WARP_STONES.map(([colour, caption]) => captioned(props.warpStone(colour), caption)));
    add(7000, packs('meat', MEAT_PACKS));
    return byCode;
}

const shining = (drawing, colour) => [
    fade(0.85, props.glow(colour)), drawing,
    props.sparkle(14, 22, 11), props.sparkle(30, 6, 6), props.sparkle(116, 108, 10), props.sparkle(100, 122, 5)];

export default function items() {
    return Object.fromEntries(Object.entries(drawings()).map(([code, drawing]) => {
        const finished = finish(drawing, { outline: 2.2 });
        return [`items/${code}`, plainSprite(code in AURAS ? shining(finished, AURAS[code]) : finished, SIZE)];
    }));
}
