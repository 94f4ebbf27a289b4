// A worksheet as the core gives it (lq_worksheet): its two pages' texts and
// the diagram's scene in the diagram's units, or the reason it is refused.
export type SceneLine = [number, number, number, number, string];
export type SceneMark = [number, number, string];
export type SceneLabel = [number, number, string, string];
export interface Scene {
  lines: SceneLine[];
  marks: SceneMark[];
  labels: SceneLabel[];
}

export interface SheetPage {
  title: string;
  head: string[];
  scene: Scene;
  lines: string[];
  lineGap: number;
}

export interface Sheet {
  refusal?: string;
  title: string;
  footnote: string;
  pages: SheetPage[];
}
