#pragma once

// Brings the stored schedules up to date at start: repeating entries in the past move
// forward, one-time entries in the past lose their times; keys and table are written back.
void catchUpSchedules();
