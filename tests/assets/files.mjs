import { readdirSync } from 'node:fs';
import path from 'node:path';

export const filesUnder = (folder) => readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(file) : [file];
});

export function fail(message) {
    console.error(message);
    process.exitCode = 1;
}
