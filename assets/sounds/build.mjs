// Renders every sound to <folder>/<Name>.wav, and refuses one that is silent, clips or stands out in loudness.

import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import effects from './effects.mjs';
import music from './music.mjs';
import { encodeWav, render, sampleRate } from './synth.mjs';

const targetLoudness = -18; // dB below full scale
const loudnessTolerance = 3;
const peakCeiling = 0.8;

const decibels = (level) => 20 * Math.log10(level);
const peakOf = (samples) => samples.reduce((peak, value) => Math.max(peak, Math.abs(value)), 0);

/** The RMS level of the loudest tenth of a second, which is about how the ear judges a short sound. */
function loudnessOf(samples) {
    const window = sampleRate / 10;
    let energy = 0;
    let most = 0;
    samples.forEach((value, i) => {
        energy += value ** 2 - (i < window ? 0 : samples[i - window] ** 2);
        most = Math.max(most, energy);
    });
    return decibels(Math.sqrt(most / window));
}

function levelled(samples) {
    const gain = Math.min(10 ** ((targetLoudness - loudnessOf(samples)) / 20), peakCeiling / peakOf(samples));
    return samples.map((value) => value * gain);
}

function check(name, samples) {
    const fail = (fault) => {
        throw new Error(`The sound ${name} ${fault}`);
    };
    const peak = peakOf(samples);
    const loudness = loudnessOf(samples);
    if (!(peak > 0.01)) fail('is silent');
    if (peak >= 1) fail('clips');
    if (Math.abs(loudness - targetLoudness) > loudnessTolerance) {
        fail(`measures ${loudness.toFixed(1)} dB, where the others have ${targetLoudness} dB`);
    }
    if (Math.abs(samples[0] - samples.at(-1)) > 0.02) fail('clicks at its ends');
}

export default function buildSounds(folder) {
    mkdirSync(folder, { recursive: true });
    const stampFile = join(folder, '.stamps.json');
    const stamps = existsSync(stampFile) ? JSON.parse(readFileSync(stampFile, 'utf8')) : {};
    const code = ['build.mjs', 'synth.mjs'].map((file) => readFileSync(new URL(file, import.meta.url))).join();
    const sounds = [['Music', music], ...Object.entries(effects).map(([name, voices]) => [name, { voices }])];

    for (const [name, sound] of sounds) {
        const file = join(folder, `${name}.wav`);
        const stamp = createHash('sha1').update(code).update(JSON.stringify(sound)).digest('hex');
        if (stamps[name] === stamp && existsSync(file)) continue;
        const samples = levelled(render(sound));
        check(name, samples);
        writeFileSync(file, encodeWav(samples));
        stamps[name] = stamp;
        writeFileSync(stampFile, JSON.stringify(stamps));
    }
}
