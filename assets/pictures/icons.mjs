import { noto } from '../lib/sources.mjs';
import { sprite } from '../lib/svg.mjs';

export default () => ({ 'icons/heart': sprite(noto('red-heart')) });
