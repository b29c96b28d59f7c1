// SPDX-License-Identifier: GPL-2.0-or-later
// Where the built page, the reference tool and the project's scripts are: from tests/web/run.sh, or
// the project's default build folders.
import { fileURLToPath } from 'node:url';
import { resolve } from 'node:path';

const kProject = resolve(fileURLToPath(new URL('../..', import.meta.url)));

export const siteFolder = () => process.env.LEXIBRAVO_SITE || resolve(kProject, 'build/web');
export const referenceTool = () =>
  process.env.LEXIBRAVO_REFERENCE || resolve(kProject, 'build/test/tests/reference_picture');
export const projectFile = (path) => resolve(kProject, path);
