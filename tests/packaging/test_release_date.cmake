# The release's moment and day as the build reads them from a changelog's trailer: leap days, month and
# year ends, zone offsets that cross midnight, a day without its leading zero or its weekday.
#   cmake -DSOURCE_DIR=<source tree> -P test_release_date.cmake
include("${SOURCE_DIR}/packaging/release-date.cmake")

# date | seconds since 1970-01-01 00:00 UTC | day in UTC (values of GNU date -u -d)
foreach(case
    "Thu, 01 Jan 1970 00:00:00 +0000|0|1970-01-01"
    "Sun, 13 Dec 2026 03:00:00 +0000|1797130800|2026-12-13"
    "Tue, 29 Feb 2028 23:59:59 -0130|1835486999|2028-03-01"
    "Mon, 01 Mar 2100 00:30:00 +0100|4107540600|2100-02-28"
    "Wed, 31 Dec 2025 18:00:00 -0800|1767232800|2026-01-01"
    "1 Jan 2000 08:09:09 +0000|946714149|2000-01-01")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 date)
  list(GET case 1 expected_epoch)
  list(GET case 2 expected_day)
  brisvane_rfc2822_epoch("${date}" epoch)
  brisvane_epoch_day(${epoch} day)
  if(NOT epoch STREQUAL expected_epoch OR NOT day STREQUAL expected_day)
    message(SEND_ERROR "${date}: ${epoch} ${day}, expected ${expected_epoch} ${expected_day}")
  endif()
endforeach()

# The changelog's own newest entry is read, and reading it leaves SOURCE_DATE_EPOCH as it was.
set(ENV{SOURCE_DATE_EPOCH} 12345)
brisvane_changelog_release_date("${SOURCE_DIR}/packaging/changelog" RELEASE)
if(NOT RELEASE_DATE MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$" OR RELEASE_EPOCH LESS 86400)
  message(SEND_ERROR "packaging/changelog: read as ${RELEASE_EPOCH} ${RELEASE_DATE}")
endif()
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "12345")
  message(SEND_ERROR "SOURCE_DATE_EPOCH became '$ENV{SOURCE_DATE_EPOCH}'")
endif()
