// "emoticons/<id>" and the two frames of the lord icon picker.
import { noto } from '../lib/sources.mjs';
import { rect, shaded, spriteSet, stroke } from '../lib/svg.mjs';

// An emoticon's id is its position, and ids travel in chat messages: only ever append.
const EMOTICONS = [
    'grinning-face-with-smiling-eyes', 'face-with-tears-of-joy', 'winking-face', 'smiling-face-with-heart-eyes',
    'smiling-face-with-sunglasses', 'star-struck', 'partying-face', 'squinting-face-with-tongue',
    'thinking-face', 'face-with-rolling-eyes', 'sleeping-face', 'face-screaming-in-fear',
    'loudly-crying-face', 'face-with-steam-from-nose', 'smiling-face-with-horns', 'money-mouth-face',
    'thumbs-up', 'thumbs-down', 'clapping-hands', 'waving-hand',
    'flexed-biceps', 'red-heart', 'fire', 'party-popper',
];

const frame = (colours) => shaded(colours, (paint) => rect(5, 5, 118, 118, 22, 'none', stroke(paint, 9)));

export default () => ({
    ...spriteSet('emoticons', EMOTICONS.map(noto)),
    ...spriteSet('frames', { normal: frame(['#b9a6e8', '#7a62bd']), selected: frame(['#ffe55c', '#ff9f1a']) }),
});
