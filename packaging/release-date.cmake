# The release's date, read from the trailer line of the changelog's newest entry
# (" -- Name <mail>  Sun, 13 Dec 2026 03:00:00 +0000"): the one date of a release. The package's file
# times are its moment (SOURCE_DATE_EPOCH), the manual pages and the AppStream release show its day.

# Seconds since 1970-01-01 00:00 UTC of an RFC 2822 date as the changelog writes it, offset included.
function(brisvane_rfc2822_epoch date out_var)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  string(REGEX REPLACE "^[A-Z][a-z][a-z], " "" moment "${date}") # the weekday says nothing more
  if(NOT moment MATCHES "^([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "'${date}' is not a date as a Debian changelog writes it (Sun, 13 Dec 2026 03:00:00 +0000)")
  endif()
  # Each field copied first: every regular expression below sets CMAKE_MATCH_<n> anew.
  foreach(field 1 2 3 4 5 6 7 8 9)
    set(m${field} "${CMAKE_MATCH_${field}}")
  endforeach()
  list(FIND months "${m2}" month)
  if(month LESS 0)
    message(FATAL_ERROR "'${m2}' in '${date}' is not a month")
  endif()
  math(EXPR month "${month} + 1")
  # Leading zeros dropped, so that no number is read as octal.
  foreach(field 1 3 4 5 6 8 9)
    string(REGEX REPLACE "^0+([0-9])" "\\1" n${field} "${m${field}}")
  endforeach()
  set(day ${n1})
  set(year ${n3})
  # The offset is the zone's lead on UTC: UTC is the local time minus it.
  if(m7 STREQUAL "+")
    set(towards_utc "-")
  else()
    set(towards_utc "+")
  endif()
  # Days since 1970-01-01 of a date in the proleptic Gregorian calendar, years counted from March so that
  # the leap day comes last (for years from 1 on).
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR march_month "${month} + 9")
  else()
    math(EXPR march_month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${march_month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR epoch
       "${days} * 86400 + ${n4} * 3600 + ${n5} * 60 + ${n6} ${towards_utc} (${n8} * 3600 + ${n9} * 60)")
  set(${out_var} ${epoch} PARENT_SCOPE)
endfunction()

# The day (YYYY-MM-DD, in UTC) of a moment given in seconds since 1970-01-01 00:00 UTC.
function(brisvane_epoch_day epoch out_var)
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(had_saved FALSE)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(had_saved TRUE)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch}) # string(TIMESTAMP) writes this moment instead of the present
  string(TIMESTAMP day "%Y-%m-%d" UTC)
  if(had_saved)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  else()
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  set(${out_var} ${day} PARENT_SCOPE)
endfunction()

# Reads the newest entry of a Debian changelog: sets <prefix>_EPOCH (its moment) and <prefix>_DATE (its day).
function(brisvane_changelog_release_date changelog prefix)
  file(STRINGS "${changelog}" trailer REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT trailer MATCHES "^ -- .*>  (.*)$")
    message(FATAL_ERROR "${changelog}: the newest entry has no trailer line ' -- Name <mail>  date'")
  endif()
  brisvane_rfc2822_epoch("${CMAKE_MATCH_1}" epoch)
  brisvane_epoch_day(${epoch} day)
  set(${prefix}_EPOCH ${epoch} PARENT_SCOPE)
  set(${prefix}_DATE ${day} PARENT_SCOPE)
endfunction()
