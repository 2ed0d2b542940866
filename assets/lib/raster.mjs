// Turns SVG sources into PNG files, redoing only those whose source changed.
import { spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { cpus } from 'node:os';
import path from 'node:path';
import { fontConfigFile } from './fonts.mjs';

export const pictureFile = (outDir, name) => path.join(outDir, 'pictures', `${name}.png`);

export function rasterise(source, target, outDir) {
    mkdirSync(path.dirname(target), { recursive: true });
    // Pictures are drawn side by side already; threads inside each would only compete.
    const env = { ...process.env, FONTCONFIG_FILE: fontConfigFile(outDir), RAYON_NUM_THREADS: '1' };
    return new Promise((resolve, reject) => {
        const child = spawn('rsvg-convert', ['--unlimited', '-o', target],
            { env, stdio: ['pipe', 'ignore', 'inherit'] });
        child.on('error', reject);
        child.stdin.on('error', reject);
        child.on('close', (status) => (status === 0 ? resolve() : reject(new Error(`could not draw ${target}`))));
        child.stdin.end(source);
    });
}

/** Runs `work` on every job, as many at a time as there are processors. */
export async function inParallel(jobs, work) {
    const queue = [...jobs];
    const worker = async () => {
        while (queue.length > 0) await work(queue.shift());
    };
    await Promise.all(Array.from({ length: Math.max(1, cpus().length) }, worker));
}

/** Brings the files of `pictures` (name to SVG) up to date and says how many it had to draw. */
export async function updatePictures(pictures, outDir) {
    const hashFile = path.join(outDir, '.pictures.json');
    const hashes = existsSync(hashFile) ? JSON.parse(readFileSync(hashFile, 'utf8')) : {};
    const outdated = [...pictures]
        .map(([name, source]) => ({ name, source, hash: createHash('sha1').update(source).digest('hex') }))
        .filter(({ name, hash }) => hashes[name] !== hash || !existsSync(pictureFile(outDir, name)));
    outdated.forEach(({ name }) => delete hashes[name]);
    try {
        await inParallel(outdated, async ({ name, source, hash }) => {
            await rasterise(source, pictureFile(outDir, name), outDir);
            hashes[name] = hash;
        });
    } finally {
        writeFileSync(hashFile, JSON.stringify(hashes));
    }
    return outdated.length;
}

export function removeStalePictures(pictures, outDir) {
    const current = new Set([...pictures.keys()].map((name) => pictureFile(outDir, name)));
    const sweep = (folder) => {
        for (const entry of readdirSync(folder, { withFileTypes: true })) {
            const file = path.join(folder, entry.name);
            if (entry.isDirectory()) sweep(file);
            else if (!current.has(file)) rmSync(file);
        }
    };
    const root = path.join(outDir, 'pictures');
    if (existsSync(root)) sweep(root);
}
