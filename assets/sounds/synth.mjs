// A small synthesiser. A sound is a list of voices, and a voice is one oscillator with an envelope:
//
//   wave      a key of `waves`
//   at        start in seconds
//   length    seconds
//   pitch     a note ("C#5"), hertz, or [from, to] for a glide
//   gain      relative to the sound's other voices
//   attack    seconds to rise; release: seconds to fall at the end
//   decay     how fast it dies away, per second (0 holds it)
//   cutoff    low-pass in hertz, or [from, to] for a sweep
//   vibrato   [hertz, depth as a share of the pitch]; tremolo: [hertz, depth]

export const sampleRate = 44100;

const turn = 2 * Math.PI;
const sine = (cycles) => Math.sin(turn * cycles);

// Each takes the cycles done so far, the voice's age in seconds, and a source of white noise.
const waves = {
    sine,
    triangle: (cycles) => 4 * Math.abs(((cycles + 0.75) % 1) - 0.5) - 1,
    saw: (cycles) => 2 * (cycles % 1) - 1,
    noise: (cycles, age, noise) => noise(),
    bell: (cycles, age) =>
        sine(cycles) + 0.35 * Math.exp(-8 * age) * sine(2 * cycles) + 0.2 * Math.exp(-18 * age) * sine(4.2 * cycles),
    pluck: (cycles, age) =>
        sine(cycles) + 0.45 * Math.exp(-5 * age) * sine(2 * cycles) + 0.25 * Math.exp(-11 * age) * sine(3 * cycles),
    flute: (cycles) => sine(cycles) + 0.2 * sine(2 * cycles) + 0.07 * sine(3 * cycles),
    brass: (cycles) => sine(cycles) + 0.6 * sine(2 * cycles) + 0.4 * sine(3 * cycles) + 0.2 * sine(4 * cycles),
};

function hertz(pitch) {
    if (typeof pitch === 'number') return pitch;
    const [, letter, sharp, octave] = /^([A-G])(#?)(\d)$/.exec(pitch);
    const semitones = 'C D EF G A B'.indexOf(letter) + (sharp ? 1 : 0) + 12 * (octave - 4) - 9;
    return 440 * 2 ** (semitones / 12);
}

/** A frequency or a [from, to] pair, as a function of progress from 0 to 1. */
function glide(value) {
    const [from, to = from] = [value].flat().map(hertz);
    return from === to ? () => from : (progress) => from * (to / from) ** progress;
}

// Seeded, so that every build gives the same bytes.
function whiteNoise(seed) {
    return () => {
        seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
        return seed / 2 ** 31 - 1;
    };
}

function addVoice(samples, voice, noise) {
    const { wave, at = 0, length, pitch = 440, gain = 1, attack = 0.003, release = 0.02, decay = 0 } = voice;
    const { cutoff, vibrato = [0, 0], tremolo = [0, 0] } = voice;
    const pitchAt = glide(pitch);
    const cutoffAt = cutoff && glide(cutoff);
    const first = Math.round(at * sampleRate);
    const count = Math.round(length * sampleRate);
    let cycles = 0;
    let smoothed = 0;
    let filtered = 0;
    for (let i = 0; i < count; i++) {
        const age = i / sampleRate;
        cycles += (pitchAt(i / count) * (1 + vibrato[1] * sine(vibrato[0] * age))) / sampleRate;
        let value = waves[wave](cycles, age, noise);
        if (cutoffAt) {
            const follow = 1 - Math.exp((-turn * cutoffAt(i / count)) / sampleRate);
            smoothed += follow * (value - smoothed);
            filtered += follow * (smoothed - filtered);
            value = filtered;
        }
        const envelope = Math.min(1, age / attack, (length - age) / release) * Math.exp(-decay * age);
        // What rings past the end of a loop is heard at its start, which is what hides the seam.
        samples[(first + i) % samples.length] += value * gain * envelope * (1 + tremolo[1] * sine(tremolo[0] * age));
    }
}

function withEchoes(dry, echoes) {
    const wet = dry.slice();
    for (const [delay, gain] of echoes) {
        const offset = Math.round(delay * sampleRate);
        dry.forEach((value, i) => (wet[(i + offset) % wet.length] += value * gain));
    }
    return wet;
}

/** Mixes a sound. Only a loop names its `loopLength` (seconds) and may have `echoes` ([delay, gain] pairs). */
export function render({ voices, loopLength, echoes = [] }) {
    const seconds = loopLength ?? Math.max(...voices.map(({ at = 0, length }) => at + length));
    const samples = new Float32Array(Math.round(seconds * sampleRate));
    const noise = whiteNoise(1);
    for (const voice of voices) addVoice(samples, voice, noise);
    return withEchoes(samples, echoes);
}

/** A 16-bit mono WAV file. */
export function encodeWav(samples) {
    const file = Buffer.alloc(44 + 2 * samples.length);
    file.write('RIFF', 0);
    file.writeUInt32LE(file.length - 8, 4);
    file.write('WAVEfmt ', 8);
    file.writeUInt32LE(16, 16); // size of the format chunk
    file.writeUInt16LE(1, 20); // PCM
    file.writeUInt16LE(1, 22); // channels
    file.writeUInt32LE(sampleRate, 24);
    file.writeUInt32LE(2 * sampleRate, 28); // bytes a second
    file.writeUInt16LE(2, 32); // bytes a frame
    file.writeUInt16LE(16, 34); // bits a sample
    file.write('data', 36);
    file.writeUInt32LE(2 * samples.length, 40);
    samples.forEach((value, i) => file.writeInt16LE(Math.round(value * 32767), 44 + 2 * i));
    return file;
}
