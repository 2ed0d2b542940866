// The sound effects by name, each a list of voices (see synth.mjs). All tunes are in C major, like the music.

/** Notes one after another, `step` seconds apart. */
const run = (notes, step, { at = 0, ...voice }) =>
    notes.split(' ').map((pitch, i) => ({ ...voice, pitch, at: at + i * step }));

const chord = (notes, voice) => run(notes, 0, voice);

const chime = { wave: 'bell', length: 0.45, decay: 9, release: 0.1 };
const horn = { wave: 'brass', length: 0.12, attack: 0.015, release: 0.04, gain: 0.6 };

const thump = (at, pitch) => ({ wave: 'sine', at, length: 0.15, pitch, decay: 20 });

const crack = (at, cutoff, gain = 1) => ({ wave: 'noise', at, length: 0.07, attack: 0.001, decay: 45, cutoff, gain });

const swish = (cutoff, pitch) => [
    { wave: 'noise', length: 0.22, attack: 0.08, release: 0.13, cutoff, gain: 1.4 },
    { wave: 'sine', length: 0.2, attack: 0.04, release: 0.12, pitch, gain: 0.35 },
];

/** The pegs of the wheel, ever further apart as it slows. */
const pegs = Array.from({ length: 34 }, (_, i) => 0.045 * i + 0.0012 * i * i).flatMap((at, i) => [
    { wave: 'pluck', at, length: 0.06, pitch: 900 - 8 * i, decay: 45 },
    crack(at, 4000, 0.4),
]);

/** The fly's clip is picked by its length, so the lengths are part of the rules. */
const buzz = (length, pitch, wander) => {
    const wing = { wave: 'saw', length, attack: 0.25, release: 0.35, cutoff: 1700, vibrato: [wander, 0.07] };
    return [
        { ...wing, pitch, tremolo: [wander * 0.7, 0.35] },
        { ...wing, pitch: pitch.map((hertz) => hertz * 1.012), tremolo: [23, 0.4], gain: 0.5 },
    ];
};

export default {
    Click: [{ wave: 'pluck', length: 0.08, pitch: [820, 560], decay: 38 }, crack(0, 3000, 0.25)],
    UIError: run('E3 C3', 0.13, { wave: 'brass', length: 0.15, decay: 4, release: 0.05 }),
    CollectPoints: run('C5 E5 G5 C6 E6', 0.05, chime),
    MissionSuccess: [
        ...run('G4 C5 E5 G5 E5', 0.12, horn),
        ...chord('C4 E5 G5 C6', { ...horn, at: 0.6, length: 0.7, decay: 2.5, release: 0.3, gain: 0.35 }),
    ],
    Update: [
        { wave: 'triangle', length: 0.25, pitch: ['C4', 'C6'], release: 0.08, gain: 0.7 },
        ...run('G5 C6 G6', 0.07, { ...chime, at: 0.18 }),
    ],
    Disemble: [
        thump(0, [170, 60]),
        crack(0, 3500, 1.5),
        ...run('A6 D#6 F6 B5 F#5', 0.06, { ...chime, decay: 24, gain: 0.5 }),
    ],
    Bloop: [{ wave: 'sine', length: 0.16, pitch: [240, 980], decay: 9, attack: 0.01, release: 0.05 }],
    SpinWheel: pegs,
    Purchased: [...run('E5 G5', 0.08, chime), ...chord('C6 E6', { ...chime, at: 0.16, gain: 0.7 })],
    PanelOpen: swish([500, 3200], [260, 620]),
    PanelClose: swish([3200, 450], [560, 240]),
    Open: run('G4 D5', 0.06, { wave: 'pluck', length: 0.18, decay: 18 }),
    Close: run('D5 G4', 0.06, { wave: 'pluck', length: 0.18, decay: 18 }),
    Punch: [
        thump(0, [230, 55]),
        { wave: 'triangle', length: 0.07, pitch: [480, 150], decay: 30, gain: 0.6 },
        crack(0, [4200, 700], 1.3),
    ],
    EggCrunch: [
        ...[0, 0.05, 0.16, 0.2, 0.24, 0.33].map((at, i) => crack(at, 3000 + 700 * i, 1.6)),
        { wave: 'sine', at: 0.36, length: 0.14, pitch: [420, 1250], decay: 8, gain: 0.7 },
    ],
    Switch: run('E5 A5', 0.035, { wave: 'triangle', length: 0.06, decay: 40 }),
    Collect: run('B5 E6', 0.07, chime),
    Buy: run('G5 E6 C6', 0.06, { ...chime, decay: 14 }),
    TapNotification: run('A5 E5 A5', 0.1, { ...chime, wave: 'pluck' }),
    CashRegisterPurchase: [
        thump(0, [200, 110]),
        crack(0, 2500, 1.3),
        crack(0.07, 5000, 1.3),
        ...chord('C7 E7 G6', { ...chime, at: 0.15, length: 0.7, decay: 6, gain: 0.4 }),
    ],
    BonusPoints: run('G5 A5 C6 D6 E6 G6 C7', 0.04, { ...chime, decay: 13 }),
    Yes: [...chord('G4 D5', horn), ...chord('C5 E5 G5', { ...horn, at: 0.13, length: 0.4, decay: 4, release: 0.2 })],
    Fly1: buzz(1.494, [190, 230], 3.1),
    Fly2: buzz(4.321, [205, 185], 1.3),
    Fly3: buzz(2.23, [220, 180], 2.2),
    Fly4: buzz(1.448, [240, 200], 4),
    Fly5: buzz(2.184, [175, 215], 1.8),
    Fly6: buzz(1.425, [210, 250], 2.7),
    Fly7: buzz(2.069, [230, 205], 3.5),
    Fly8: buzz(2.295, [185, 200], 2.4),
};
