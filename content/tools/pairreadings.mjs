// Reads a JSON list of words on standard input and prints {word: pinyin} as
// pinyin-pro reads each (tone marks, syllables separated by spaces).
import { pinyin } from 'pinyin-pro';
import fs from 'fs';

const words = JSON.parse(fs.readFileSync(0, 'utf8'));
const out = {};
for (const w of words) out[w] = pinyin(w, { type: 'array' }).join(' ');
process.stdout.write(JSON.stringify(out));
