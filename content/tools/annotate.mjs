// Adds the pinyin column to the sentence tables (volumes/NN/sentences.tsv):
// character <TAB> sentence <TAB> pinyin, one syllable per character and
// punctuation as its own item. Rows that have pinyin already keep it, so a
// reading corrected by hand stays. Run: node content/tools/annotate.mjs
import { readFileSync, writeFileSync, existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const { pinyin } = require("pinyin-pro");
const content = join(dirname(fileURLToPath(import.meta.url)), "..");

for (let v = 1; v <= 12; v++) {
  const file = join(content, "volumes", String(v).padStart(2, "0"), "sentences.tsv");
  if (!existsSync(file)) continue;
  const lines = readFileSync(file, "utf8").split("\n");
  const out = lines.map((line) => {
    if (!line.trim() || line.startsWith("#")) return line;
    const [ch, sentence, py] = line.split("\t");
    if (!sentence) return line;
    if (!sentence.includes(ch)) console.error(`volume ${v}: ${sentence} lacks ${ch}`);
    return [ch, sentence, py && py.trim() ? py : pinyin(sentence, { type: "array" }).join(" ")].join("\t");
  });
  writeFileSync(file, out.join("\n"));
}
