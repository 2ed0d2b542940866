// The pictures of the shop and the upgrades: "chests/...", "packs/..." and "cards/...".
import { hatchling } from '../lib/collection.mjs';
import { heroSword } from '../lib/gear.mjs';
import * as props from '../lib/props.mjs';
import { noto } from '../lib/sources.mjs';
import { label, place, spriteSet } from '../lib/svg.mjs';
import { boxedMonster } from './world/bestiary.mjs';

const { badged } = props;
const PACK_SIZES = [0, 1, 2, 3, 4, 5];

const chests = () => Object.fromEntries(Object.entries(props.CHESTS).flatMap(([name, look]) => [
    [name, props.chest(look)],
    [`${name}-open`, props.openChest(look)],
]));

const packs = () => Object.fromEntries(['money', 'meat', 'rubies'].flatMap((currency) =>
    PACK_SIZES.map((size) => [`${currency}-${size}`, props.pack(currency, size)])));

function cards() {
    const downArrow = place(props.upArrow(), 64, 64, 128, 180);
    return {
        AttackSpeed: badged(heroSword(), props.bolt('#ffe55c', '#ff9f1a'), 70),
        AutoClickItem: badged(noto('robot'), place(props.upArrow(), 64, 64, 128, 90)),
        BossTimeItem: badged(boxedMonster(107), noto('stopwatch')),
        CriticalHitItem: badged(noto('bullseye'), noto('collision'), 68),
        CriticalHitMultiplier: [noto('collision'), label('x2', 88, 116, 56, '#fff', 8)],
        EggHatchingSpeed: badged(hatchling('legendary', 2), noto('stopwatch')),
        OfflineItem: [noto('crescent-moon'), label('Z', 44, 58, 46, '#a8e6ff'), label('z', 18, 30, 34, '#a8e6ff')],
        ReduceCostItem: badged(props.coin(), downArrow),
        ReduceMonsterHP: badged(noto('broken-heart'), downArrow),
        ExtraMoneyItem: badged(props.pack('money', 2), props.plus(), 50),
        ExtraMeatItem: badged(props.pack('meat', 3), props.plus(), 50),
        RubyMadnessItem: badged(props.pack('rubies', 1), props.plus(), 50),
    };
}

export default () => ({
    ...spriteSet('chests', chests(), 256),
    ...spriteSet('packs', packs(), 256),
    ...spriteSet('cards', cards(), 256),
});
