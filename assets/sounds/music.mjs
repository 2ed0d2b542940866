// "The Road to Corvana": a slow waltz for flute, harp and strings.

const beat = 60 / 92;
const bar = 3 * beat;

// The bass note first, then the notes that the harp and the strings share.
const chords = {
    C: ['C3', 'G3', 'C4', 'E4'],
    Dm: ['D3', 'A3', 'D4', 'F4'],
    Em: ['E2', 'G3', 'B3', 'E4'],
    F: ['F2', 'A3', 'C4', 'F4'],
    G: ['G2', 'G3', 'B3', 'D4'],
    Am: ['A2', 'A3', 'C4', 'E4'],
};

// A bar is its chord and six quavers of the tune: "-" holds the note before it and "." is a rest.
const verse = [
    ['C', 'E5 - - D5 E5 G5'],
    ['Em', 'B4 - - - G4 -'],
    ['F', 'A4 - C5 - F5 E5'],
    ['G', 'D5 - - - . .'],
    ['Am', 'C5 - - B4 C5 E5'],
    ['F', 'A5 - G5 - F5 -'],
];
const score = [
    ...verse,
    ['Dm', 'F5 - - E5 D5 A4'],
    ['G', 'B4 - - - . .'],
    ['F', 'A5 - - G5 A5 C6'],
    ['C', 'G5 - - - E5 -'],
    ['Dm', 'F5 - A5 - D5 -'],
    ['Am', 'E5 - - - . .'],
    ['F', 'C5 - F5 - A5 -'],
    ['Em', 'G5 - - E5 B4 -'],
    ['Dm', 'A4 - D5 - F5 -'],
    ['G', 'D5 - - - . .'],
    ...verse,
    ['G', 'D5 - - E5 D5 B4'],
    ['C', 'C5 - - - . .'],
];

function accompaniment([bass, ...notes], at) {
    const harp = { wave: 'pluck', length: 1.5, decay: 3, release: 0.3, gain: 0.3 };
    const strings = { wave: 'triangle', at, length: bar + 0.6, attack: 0.6, release: 0.7, cutoff: 1100, gain: 0.11 };
    return [
        { ...harp, at, pitch: bass, length: bar + 0.2, attack: 0.015, decay: 1.3, gain: 0.5 },
        ...[0, 1, 2, 1, 0].map((note, i) => ({ ...harp, pitch: notes[note], at: at + ((i + 1) * beat) / 2 })),
        ...notes.map((pitch) => ({ ...strings, pitch })),
    ];
}

function tune(quavers, at) {
    const flute = { wave: 'flute', attack: 0.06, release: 0.2, decay: 0.7, vibrato: [5, 0.004], gain: 0.36 };
    const voices = [];
    quavers.split(' ').forEach((pitch, i) => {
        if (pitch === '-') voices.at(-1).length += beat / 2;
        else if (pitch !== '.') voices.push({ ...flute, pitch, at: at + (i * beat) / 2, length: beat / 2 + 0.1 });
    });
    return voices;
}

export default {
    loopLength: score.length * bar,
    echoes: [
        [0.071, 0.16],
        [0.163, 0.13],
        [beat / 2, 0.14],
        [beat, 0.08],
    ],
    voices: score.flatMap(([chord, quavers], i) => [
        ...accompaniment(chords[chord], i * bar),
        ...tune(quavers, i * bar),
    ]),
};
