<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Corvane UPS monitor</source>
        <translation>Corvane UPS 監控</translation>
    </message>
    <message>
        <source>Watches one UPS and shuts the computer down safely.</source>
        <translation>監視一台UPS，並安全關閉電腦。</translation>
    </message>
    <message>
        <source>&lt;u&gt;User Manual&lt;/u&gt;</source>
        <translation>&lt;u&gt;使用手冊&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>快速設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Shows the UPS&apos;s readings and events, keeps their logs and runs the shutdown settings of the monitor.</source>
        <translation>顯示UPS的讀數與事件，保存其日誌，並執行監控程式的關機設定。</translation>
    </message>
    <message>
        <source>The user manual %1 could not be opened.</source>
        <translation>無法開啟使用手冊 %1。</translation>
    </message>
    <message>
        <source>The user manual is not installed: %1 was not found.</source>
        <translation>未安裝使用手冊:找不到 %1。</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>使用手冊</translation>
    </message>
</context>
<context>
    <name>AlarmPopup</name>
    <message>
        <source>Shutdown countdown:</source>
        <translation>關機倒數計時：</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>天</translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>AuthDialog</name>
    <message>
        <source>Login Information</source>
        <translation>登入資訊</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>帳戶名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Use a Secure Password Authentication</source>
        <translation>使用安全密碼驗證</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 100.</source>
        <translation>內容不能為空，長度不超過100。</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 32.</source>
        <translation>內容不能為空，長度不超過32。</translation>
    </message>
</context>
<context>
    <name>BatterySetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Tip:Used to calculate the battery remaining capacity and remaining time</source>
        <translation>提示：用於計算電池剩餘容量和剩餘時間</translation>
    </message>
    <message>
        <source>Group of Battery </source>
        <translation>電池組數 </translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(輸入範圍:1~99)</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>電池節數</translation>
    </message>
    <message>
        <source>Enable Battery Remain Time Estimate</source>
        <translation>啟用電池剩餘時間估算</translation>
    </message>
    <message>
        <source>Basic Parameter</source>
        <translation>基本參數</translation>
    </message>
    <message>
        <source>UPS Power(KVA)</source>
        <translation>UPS功率(KVA)</translation>
    </message>
    <message>
        <source>(Input Range:0.1~1000)</source>
        <translation>(輸入範圍:0.1~1000)</translation>
    </message>
    <message>
        <source>Battery Rated Capacity(Ah)</source>
        <translation>電池額定容量(Ah)</translation>
    </message>
    <message>
        <source>(Input Range:1~250)</source>
        <translation>(輸入範圍:1~250)</translation>
    </message>
    <message>
        <source>Date of Battery Installation</source>
        <translation>電池安裝日期</translation>
    </message>
    <message>
        <source>(YYYY/MM/DD)</source>
        <translation>(年/月/日)</translation>
    </message>
    <message>
        <source>Cell Battery Full Charge Voltage(V)</source>
        <translation>單節電池充滿電壓(V)</translation>
    </message>
    <message>
        <source>(Input Range:0.01~99.99) </source>
        <translation>(輸入範圍:0.01~99.99) </translation>
    </message>
    <message>
        <source>Cell Battery End of Discharge Voltage(V)</source>
        <translation>單節電池放電終止電壓(V)</translation>
    </message>
    <message>
        <source>Battery Boost Time(Min)</source>
        <translation>電池均充時間(分鐘)</translation>
    </message>
    <message>
        <source>Battery Float Time(Min)</source>
        <translation>電池浮充時間(分鐘)</translation>
    </message>
    <message>
        <source>Constant Current Discharge Table</source>
        <translation>恆流放電表</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>User-Defined</source>
        <translation>使用者自訂</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ClearDialog</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Records?</source>
        <translation>的記錄？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>One Month Ago</source>
        <translation>一個月前</translation>
    </message>
    <message>
        <source>Three Month Ago</source>
        <translation>三個月前</translation>
    </message>
    <message>
        <source>Six Month Ago</source>
        <translation>六個月前</translation>
    </message>
    <message>
        <source>One Year Ago</source>
        <translation>一年前</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to delete one month ago record?</source>
        <translation>確定要刪除一個月前的記錄嗎？</translation>
    </message>
    <message>
        <source>Are you sure to delete three month ago record?</source>
        <translation>確定要刪除三個月前的記錄嗎？</translation>
    </message>
    <message>
        <source>Are you sure to delete six month ago record?</source>
        <translation>確定要刪除六個月前的記錄嗎？</translation>
    </message>
    <message>
        <source>Are you sure to delete one year ago record?</source>
        <translation>確定要刪除一年前的記錄嗎？</translation>
    </message>
    <message>
        <source>Are you sure to delete all record?</source>
        <translation>確定要刪除所有記錄嗎？</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>The Last Shutdown Time:</source>
        <translation>上次關機時間:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The Last Number(s) of Closed File:</source>
        <translation>上次關閉的檔案數:</translation>
    </message>
    <message>
        <source>The Last Number(s) of Saved File:</source>
        <translation>上次儲存的檔案數:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ConstantPowerDischargeTableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table</source>
        <translation>恆功率放電表</translation>
    </message>
    <message>
        <source>If there is no corresponding parameter, use the value 0</source>
        <translation>若無對應參數，請填0</translation>
    </message>
    <message>
        <source>Time(min)</source>
        <translation>時間(分鐘)</translation>
    </message>
    <message>
        <source>Watts(w)</source>
        <translation>功率(W)</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table Effective Number </source>
        <translation>恆功率放電表有效行數 </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The set num beyond 2-20,please change it!</source>
        <translation>設定的行數超出2-20，請修改！</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ControlDialog</name>
    <message>
        <source>UPS Control</source>
        <translation>UPS控制</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>電池測試10秒</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>電池低電壓測試</translation>
    </message>
    <message>
        <source>Switch Buzzer</source>
        <translation>切換蜂鳴器</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>取消測試</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>取消關機</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>電池測試</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1-99) 分鐘</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>關閉作業系統和UPS</translation>
    </message>
    <message>
        <source>Auto starting up and shutdown</source>
        <translation>自動開機和關機</translation>
    </message>
    <message>
        <source>power rate:</source>
        <translation>額定功率:</translation>
    </message>
    <message>
        <source>KVA</source>
        <translation>KVA</translation>
    </message>
    <message>
        <source>Auto starting up</source>
        <translation>自動開機</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>starting up power:</source>
        <translation>開機功率:</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>starting up delay:</source>
        <translation>開機延遲:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>自動關機</translation>
    </message>
    <message>
        <source>shutdown power:</source>
        <translation>關機功率:</translation>
    </message>
    <message>
        <source>shutdown delay:</source>
        <translation>關機延遲:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Battery test 10 seconds ?</source>
        <translation>電池測試10秒?</translation>
    </message>
    <message>
        <source>Battery low voltage test ?</source>
        <translation>電池低電壓測試?</translation>
    </message>
    <message>
        <source>Switch buzzer?</source>
        <translation>切換蜂鳴器?</translation>
    </message>
    <message>
        <source>Cancel test ?</source>
        <translation>取消測試?</translation>
    </message>
    <message>
        <source>Cancel shutdown ?</source>
        <translation>取消關機?</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>電池測試</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS ?
Tip:you had checked shutdown parameters 
in &apos;Settings&apos; before execute the command </source>
        <translation>關閉作業系統和UPS?
提示:執行此命令前請確認已在
「設定」中檢查過關機參數 </translation>
    </message>
    <message>
        <source>Tip:some machines don&apos;t support for those command!</source>
        <translation>提示:部分機型不支援這些命令!</translation>
    </message>
    <message>
        <source>Tip:The function support for high frequency series only and work on Bypass or Standby mode!</source>
        <translation>提示:此功能僅支援高頻系列,且須工作於旁路或待機模式!</translation>
    </message>
    <message>
        <source>the value out of range %1~%2 </source>
        <translation>數值超出範圍 %1~%2 </translation>
    </message>
    <message>
        <source>This UPS link has no cancel command. The UPS still turns its output off when its delay runs out, and a power-off that has begun still comes before that.</source>
        <translation>此 UPS 連線沒有取消關機的命令。UPS 仍會在延遲結束時關閉輸出，已開始的關機仍會在此之前進行。</translation>
    </message>
</context>
<context>
    <name>DataChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>Binary data</source>
        <translation>二進位資料</translation>
    </message>
</context>
<context>
    <name>DatedLogPage</name>
    <message>
        <source>Select Date:</source>
        <translation>選擇日期：</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>清除 </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>檔案開啟失敗</translation>
    </message>
</context>
<context>
    <name>DynamicChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>EmailDialog</name>
    <message>
        <source>Email-enabled</source>
        <translation>啟用電子郵件</translation>
    </message>
    <message>
        <source>Sender Set</source>
        <translation>寄件者設定</translation>
    </message>
    <message>
        <source>Sender Display Name:</source>
        <translation>寄件者顯示名稱：</translation>
    </message>
    <message>
        <source>Sender Email Address:</source>
        <translation>寄件者電子郵件地址：</translation>
    </message>
    <message>
        <source>SMTP Server Address:</source>
        <translation>SMTP伺服器位址：</translation>
    </message>
    <message>
        <source>SMTP Server Port:</source>
        <translation>SMTP伺服器連接埠：</translation>
    </message>
    <message>
        <source>Server Requires Password Authentication</source>
        <translation>伺服器需要密碼驗證</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>事件設定</translation>
    </message>
    <message>
        <source>Sending Daily Data Report Time(HH:MM:SS)</source>
        <translation>每日資料報告傳送時間(時:分:秒)</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Sending Monthly Event Report Date</source>
        <translation>每月事件報告傳送日期</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The form of email user is error !</source>
        <translation>電子郵件地址格式錯誤！</translation>
    </message>
    <message>
        <source>Add Email Address</source>
        <translation>新增電子郵件地址</translation>
    </message>
    <message>
        <source>Modify Email Address</source>
        <translation>修改電子郵件地址</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>登入資訊</translation>
    </message>
    <message>
        <source>The &quot;Sender Set&quot; tab can&apos;t be empty!</source>
        <translation>「寄件者設定」不能為空！</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>日誌事件：</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Successfully send email !</source>
        <translation>電子郵件傳送成功！</translation>
    </message>
    <message>
        <source>Send email failed,network error or configure error!</source>
        <translation>電子郵件傳送失敗，網路錯誤或設定錯誤！</translation>
    </message>
    <message>
        <source>The SMTP server port must be a number from 1 to 65535.</source>
        <translation>SMTP 伺服器連接埠必須是 1 到 65535 之間的數字。</translation>
    </message>
</context>
<context>
    <name>EmailThread</name>
    <message>
        <source>UPS Report</source>
        <translation>UPS報告</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>記錄事件：</translation>
    </message>
</context>
<context>
    <name>EmailUserDialog</name>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source> Repeat address!</source>
        <translation> 地址重複！</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The form of address is error !</source>
        <translation>地址格式錯誤！</translation>
    </message>
</context>
<context>
    <name>EventLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>日期/時間</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>日期時間</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>事件描述</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
</context>
<context>
    <name>EventSetDialog</name>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Event Setting</source>
        <translation>事件設定</translation>
    </message>
</context>
<context>
    <name>LinkThread</name>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>%1: permission denied; this user has no right to open it</source>
        <translation>%1：權限遭拒；此使用者無權開啟此連接埠</translation>
    </message>
    <message>
        <source>%1: permission denied; this user may open it after joining group &quot;%2&quot; and logging in again</source>
        <translation>%1：權限遭拒；此使用者加入「%2」群組並重新登入後即可開啟</translation>
    </message>
    <message>
        <source>%1: the port does not exist; the device is unplugged or the name is wrong</source>
        <translation>%1：連接埠不存在；裝置已拔除或名稱有誤</translation>
    </message>
    <message>
        <source>%1: the port is busy; another program holds it</source>
        <translation>%1：連接埠忙碌中；另一個程式正在使用</translation>
    </message>
    <message>
        <source>%1: the port is busy; %2 (process %3) holds it</source>
        <translation>%1：連接埠忙碌中；%2（處理程序 %3）正在使用</translation>
    </message>
    <message>
        <source>%1: the port is busy; process %2 holds it</source>
        <translation>%1：連接埠忙碌中；處理程序 %2 正在使用</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 has ended; remove it as root, or restart the computer</source>
        <translation>%1：使用者 %3 的鎖定檔 %2 已失效：其處理程序 %4 已結束；請以 root 身分刪除該檔案，或重新啟動電腦</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 (%5) has ended; remove it as root, or restart the computer</source>
        <translation>%1：使用者 %3 的鎖定檔 %2 已失效：其處理程序 %4（%5）已結束；請以 root 身分刪除該檔案，或重新啟動電腦</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 names no process; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1：使用者 %3 的鎖定檔 %2 未指明任何處理程序；如果沒有其他程式在使用該連接埠，請刪除該檔案（必要時以 root 身分），或重新啟動電腦</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 cannot be read; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1：無法讀取使用者 %3 的鎖定檔 %2；如果沒有其他程式在使用該連接埠，請刪除該檔案（必要時以 root 身分），或重新啟動電腦</translation>
    </message>
    <message>
        <source>%1: the port cannot be opened: %2</source>
        <translation>%1：無法開啟連接埠：%2</translation>
    </message>
</context>
<context>
    <name>LogPrintJob</name>
    <message>
        <source>Printing...</source>
        <translation>正在列印…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Tab 1</source>
        <translation>標籤 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>標籤 2</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文字標籤</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>事件記錄</translation>
    </message>
    <message>
        <source>Data Log</source>
        <translation>資料記錄</translation>
    </message>
    <message>
        <source>SMS Log</source>
        <translation>簡訊記錄</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>除錯記錄</translation>
    </message>
    <message>
        <source>Available space:</source>
        <translation>可用空間：</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>總空間：</translation>
    </message>
    <message>
        <source>Available space is less than 50M!</source>
        <translation>可用空間不足 50M！</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Input Voltage</source>
        <translation>輸入電壓</translation>
    </message>
    <message>
        <source>Input Abnormal Voltage</source>
        <translation>輸入異常電壓</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>輸出電壓</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>負載率</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>輸入頻率</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>電池電壓</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Battery Capacity</source>
        <translation>電池容量</translation>
    </message>
    <message>
        <source>SurplusTime</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Beeper Alarm</source>
        <translation>蜂鳴器警報</translation>
    </message>
    <message>
        <source>Beeper Close</source>
        <translation>蜂鳴器關閉</translation>
    </message>
    <message>
        <source>Beeper Turn On</source>
        <translation>蜂鳴器開啟</translation>
    </message>
    <message>
        <source>Shutdown Active</source>
        <translation>關機進行中</translation>
    </message>
    <message>
        <source>Test in Progress</source>
        <translation>測試進行中</translation>
    </message>
    <message>
        <source>UPS Type</source>
        <translation>UPS類型</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在線式</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>離線式</translation>
    </message>
    <message>
        <source>UPS Status</source>
        <translation>UPS狀態</translation>
    </message>
    <message>
        <source>UPS Normal</source>
        <translation>UPS正常</translation>
    </message>
    <message>
        <source>UPS Fault</source>
        <translation>UPS故障</translation>
    </message>
    <message>
        <source>UPS Operating Mode</source>
        <translation>UPS工作模式</translation>
    </message>
    <message>
        <source>Inverter Mode</source>
        <translation>逆變模式</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>旁路模式</translation>
    </message>
    <message>
        <source>Buck Active</source>
        <translation>降壓運作</translation>
    </message>
    <message>
        <source>Battery Low</source>
        <translation>電池電壓低</translation>
    </message>
    <message>
        <source>Utility Status</source>
        <translation>市電狀態</translation>
    </message>
    <message>
        <source>Utility Normal</source>
        <translation>市電正常</translation>
    </message>
    <message>
        <source>Utility Fault</source>
        <translation>市電異常</translation>
    </message>
    <message>
        <source>Rating Voltage</source>
        <translation>額定電壓</translation>
    </message>
    <message>
        <source>Rating Current</source>
        <translation>額定電流</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>UPS Model</source>
        <translation>UPS型號</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>R Phase Input Voltage</source>
        <translation>R相輸入電壓</translation>
    </message>
    <message>
        <source>S Phase Input Voltage</source>
        <translation>S相輸入電壓</translation>
    </message>
    <message>
        <source>T Phase Input Voltage</source>
        <translation>T相輸入電壓</translation>
    </message>
    <message>
        <source>R Phase Bypass Voltage</source>
        <translation>R相旁路電壓</translation>
    </message>
    <message>
        <source>S Phase Bypass Voltage</source>
        <translation>S相旁路電壓</translation>
    </message>
    <message>
        <source>T Phase Bypass Voltage</source>
        <translation>T相旁路電壓</translation>
    </message>
    <message>
        <source>R Phase Output Voltage</source>
        <translation>R相輸出電壓</translation>
    </message>
    <message>
        <source>S Phase Output Voltage</source>
        <translation>S相輸出電壓</translation>
    </message>
    <message>
        <source>T Phase Output Voltage</source>
        <translation>T相輸出電壓</translation>
    </message>
    <message>
        <source>Loading Of R</source>
        <translation>R相負載</translation>
    </message>
    <message>
        <source>Loading Of S</source>
        <translation>S相負載</translation>
    </message>
    <message>
        <source>Loading Of T</source>
        <translation>T相負載</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>Charge Current</source>
        <translation>充電電流</translation>
    </message>
    <message>
        <source>C</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>旁路頻率</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>輸出頻率</translation>
    </message>
    <message>
        <source>Run Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>運轉</translation>
    </message>
    <message>
        <source>Rectifier Status</source>
        <translation>整流器狀態</translation>
    </message>
    <message>
        <source>Battery Charging Status</source>
        <translation>電池充電狀態</translation>
    </message>
    <message>
        <source>Float Charge</source>
        <translation>浮充</translation>
    </message>
    <message>
        <source>Boost Charge</source>
        <translation>均充</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>系統狀態</translation>
    </message>
    <message>
        <source>AC Normal</source>
        <translation>交流正常</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>電池供電</translation>
    </message>
    <message>
        <source>Three in Three out</source>
        <translation>三進三出</translation>
    </message>
    <message>
        <source>Three in One out</source>
        <translation>三進單出</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>電池電壓低</translation>
    </message>
    <message>
        <source>Low Battery Shutdown</source>
        <translation>電池電壓低關機</translation>
    </message>
    <message>
        <source>Rectifier Rotation Error</source>
        <translation>整流器相序錯誤</translation>
    </message>
    <message>
        <source>Inverter Status</source>
        <translation>逆變器狀態</translation>
    </message>
    <message>
        <source>Static Switch Status</source>
        <translation>靜態開關狀態</translation>
    </message>
    <message>
        <source>Bypass AC Status</source>
        <translation>旁路交流狀態</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Bypass Breaker Status</source>
        <translation>旁路開關狀態</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>斷開</translation>
    </message>
    <message>
        <source>On</source>
        <translation>閉合</translation>
    </message>
    <message>
        <source>Bypass Frequency Fail</source>
        <translation>旁路頻率異常</translation>
    </message>
    <message>
        <source>Short Circuit Shutdown</source>
        <translation>短路關機</translation>
    </message>
    <message>
        <source>Over Temperature Shutdown</source>
        <translation>過溫關機</translation>
    </message>
    <message>
        <source>Fail Shutdown</source>
        <translation>故障關機</translation>
    </message>
    <message>
        <source>Over Load Shutdown</source>
        <translation>過載關機</translation>
    </message>
    <message>
        <source>Bypass Breaker on Shutdown</source>
        <translation>旁路開關閉合關機</translation>
    </message>
    <message>
        <source>High DC Shutdown</source>
        <translation>直流過壓關機</translation>
    </message>
    <message>
        <source>EPO</source>
        <translation>緊急關機</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Rect. Voltage</source>
        <translation>整流電壓</translation>
    </message>
    <message>
        <source>Rect. Frequency</source>
        <translation>整流頻率</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>旁路電壓</translation>
    </message>
    <message>
        <source>Power Rating</source>
        <translation>額定功率</translation>
    </message>
    <message>
        <source>Buzzer alarm close</source>
        <translation>蜂鳴器警報關閉</translation>
    </message>
    <message>
        <source>Buzzer alarm turn on</source>
        <translation>蜂鳴器警報開啟</translation>
    </message>
    <message>
        <source>Shutdown mode inactive</source>
        <translation>關機模式解除</translation>
    </message>
    <message>
        <source>Shutdown mode active</source>
        <translation>關機模式啟動</translation>
    </message>
    <message>
        <source>Test in progress disappeared</source>
        <translation>測試結束</translation>
    </message>
    <message>
        <source>Test in progress happen</source>
        <translation>測試開始</translation>
    </message>
    <message>
        <source>Online UPS</source>
        <translation>在線式UPS</translation>
    </message>
    <message>
        <source>Backup UPS</source>
        <translation>離線式UPS</translation>
    </message>
    <message>
        <source>UPS normal</source>
        <translation>UPS正常</translation>
    </message>
    <message>
        <source>UPS fault</source>
        <translation>UPS故障</translation>
    </message>
    <message>
        <source>UPS inverter mode</source>
        <translation>UPS逆變模式</translation>
    </message>
    <message>
        <source>UPS bypass mode</source>
        <translation>UPS旁路模式</translation>
    </message>
    <message>
        <source>Battery voltage normal</source>
        <translation>電池電壓正常</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>電池電壓低</translation>
    </message>
    <message>
        <source>Utility supply normal</source>
        <translation>市電恢復正常</translation>
    </message>
    <message>
        <source>Utility supply fault</source>
        <translation>市電異常</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Rectifier run stop</source>
        <translation>整流器停止</translation>
    </message>
    <message>
        <source>Rectifier operating</source>
        <translation>整流器運轉</translation>
    </message>
    <message>
        <source>Battery float charge</source>
        <translation>電池浮充</translation>
    </message>
    <message>
        <source>Battery boost charge</source>
        <translation>電池均充</translation>
    </message>
    <message>
        <source>Systen AC normal</source>
        <translation>系統交流正常</translation>
    </message>
    <message>
        <source>System backup up</source>
        <translation>系統電池供電</translation>
    </message>
    <message>
        <source>Three in three out</source>
        <translation>三進三出</translation>
    </message>
    <message>
        <source>Three in one out</source>
        <translation>三進單出</translation>
    </message>
    <message>
        <source>Battery normal</source>
        <translation>電池正常</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>電池電壓低</translation>
    </message>
    <message>
        <source>Low battery shutdown disappeared</source>
        <translation>電池電壓低關機解除</translation>
    </message>
    <message>
        <source>Low battery shutdown happen</source>
        <translation>電池電壓低關機</translation>
    </message>
    <message>
        <source>Rectifier rotation error disappeared</source>
        <translation>整流器相序錯誤解除</translation>
    </message>
    <message>
        <source>Rectifier rotation error happen</source>
        <translation>整流器相序錯誤</translation>
    </message>
    <message>
        <source>Inverter run stop</source>
        <translation>逆變器停止</translation>
    </message>
    <message>
        <source>Inverter operating</source>
        <translation>逆變器運轉</translation>
    </message>
    <message>
        <source>Static switch in bypass mode</source>
        <translation>靜態開關處於旁路模式</translation>
    </message>
    <message>
        <source>Static switch in inverter mode</source>
        <translation>靜態開關處於逆變模式</translation>
    </message>
    <message>
        <source>Bypass AC abnormal</source>
        <translation>旁路交流異常</translation>
    </message>
    <message>
        <source>Bypass AC normal</source>
        <translation>旁路交流正常</translation>
    </message>
    <message>
        <source>Bypass breaker open</source>
        <translation>旁路開關斷開</translation>
    </message>
    <message>
        <source>Bypass breaker on</source>
        <translation>旁路開關閉合</translation>
    </message>
    <message>
        <source>Bypass frequency normal</source>
        <translation>旁路頻率正常</translation>
    </message>
    <message>
        <source>Bypass frequency abnormal</source>
        <translation>旁路頻率異常</translation>
    </message>
    <message>
        <source>Short circuit shutdown disappeared</source>
        <translation>短路關機解除</translation>
    </message>
    <message>
        <source>Short circuit shutdown happen</source>
        <translation>短路關機</translation>
    </message>
    <message>
        <source>Over temperature shutdown disappeared</source>
        <translation>過溫關機解除</translation>
    </message>
    <message>
        <source>Over temperature shutdown happen</source>
        <translation>過溫關機</translation>
    </message>
    <message>
        <source>Fail shutdown disappeared</source>
        <translation>故障關機解除</translation>
    </message>
    <message>
        <source>Fail shutdown happen</source>
        <translation>故障關機</translation>
    </message>
    <message>
        <source>Over load shutdown disappeared</source>
        <translation>過載關機解除</translation>
    </message>
    <message>
        <source>Over load shutdown happen</source>
        <translation>過載關機</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown disappeared</source>
        <translation>旁路開關閉合關機解除</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown happen</source>
        <translation>旁路開關閉合關機</translation>
    </message>
    <message>
        <source>High DC disappeared</source>
        <translation>直流過壓解除</translation>
    </message>
    <message>
        <source>High DC happen</source>
        <translation>直流過壓</translation>
    </message>
    <message>
        <source>EPO disappeared</source>
        <translation>緊急關機解除</translation>
    </message>
    <message>
        <source>EPO happen</source>
        <translation>緊急關機</translation>
    </message>
    <message>
        <source>Utility normal</source>
        <translation>市電正常</translation>
    </message>
    <message>
        <source>Utility fail</source>
        <translation>市電故障</translation>
    </message>
    <message>
        <source>Shutdown inactive</source>
        <translation>關機解除</translation>
    </message>
    <message>
        <source>Shutdown active</source>
        <translation>關機啟動</translation>
    </message>
    <message>
        <source>Battery test command</source>
        <translation>電池測試命令</translation>
    </message>
    <message>
        <source>Buzzer close command</source>
        <translation>關閉蜂鳴器命令</translation>
    </message>
    <message>
        <source>Cancel test command</source>
        <translation>取消測試命令</translation>
    </message>
    <message>
        <source>Cancel shutdown command</source>
        <translation>取消關機命令</translation>
    </message>
    <message>
        <source>UPS shutdown command</source>
        <translation>UPS關機命令</translation>
    </message>
    <message>
        <source>UPS standby command</source>
        <translation>UPS待機命令</translation>
    </message>
    <message>
        <source>Schedule start UPS command</source>
        <translation>排程開啟UPS命令</translation>
    </message>
    <message>
        <source>Schedule shutdown UPS command</source>
        <translation>排程關閉UPS命令</translation>
    </message>
    <message>
        <source>Schedule test command</source>
        <translation>排程測試命令</translation>
    </message>
    <message>
        <source>UPS connected</source>
        <translation>UPS已連線</translation>
    </message>
    <message>
        <source>UPS unconnected</source>
        <translation>UPS未連線</translation>
    </message>
    <message>
        <source>This is test SMS!</source>
        <translation>這是一則測試簡訊！</translation>
    </message>
    <message>
        <source>This is test Email</source>
        <translation>這是一封測試郵件</translation>
    </message>
    <message>
        <source>Shutdown OS</source>
        <translation>關閉作業系統</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>開啟失敗</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>郵件傳送成功</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>郵件傳送失敗</translation>
    </message>
    <message>
        <source>Schedule countdown start</source>
        <translation>排程倒數計時開始</translation>
    </message>
    <message>
        <source>Schedule countdown cancel</source>
        <translation>排程倒數計時取消</translation>
    </message>
    <message>
        <source>Auto startingup set success</source>
        <translation>自動開機設定成功</translation>
    </message>
    <message>
        <source>Auto startingup set failed</source>
        <translation>自動開機設定失敗</translation>
    </message>
    <message>
        <source>Auto startingup power set success</source>
        <translation>自動開機功率設定成功</translation>
    </message>
    <message>
        <source>Auto startingup power set failed</source>
        <translation>自動開機功率設定失敗</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set success</source>
        <translation>自動開機延遲設定成功</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set failed</source>
        <translation>自動開機延遲設定失敗</translation>
    </message>
    <message>
        <source>Auto shutdown set success</source>
        <translation>自動關機設定成功</translation>
    </message>
    <message>
        <source>Auto shutdown set failed</source>
        <translation>自動關機設定失敗</translation>
    </message>
    <message>
        <source>Auto shutdown power set success</source>
        <translation>自動關機功率設定成功</translation>
    </message>
    <message>
        <source>Auto shutdown power set failed</source>
        <translation>自動關機功率設定失敗</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set success</source>
        <translation>自動關機延遲設定成功</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set failed</source>
        <translation>自動關機延遲設定失敗</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>主視窗</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>電池節數</translation>
    </message>
    <message>
        <source>Group of Battery</source>
        <translation>電池組數</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>記錄檔</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>關閉檔案</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;No Communication&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;通訊中斷&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=yellow&gt;Connecting&lt;/font&gt;</source>
        <translation>&lt;font color=yellow&gt;連線中&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>連線成功</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;通訊失敗&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Open Failed&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;開啟失敗&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Battery Discharge Time</source>
        <translation>電池放電時間</translation>
    </message>
    <message>
        <source>Shutdown System Countdown</source>
        <translation>系統關機倒數計時</translation>
    </message>
    <message>
        <source>Battery Remaining Time</source>
        <translation>電池剩餘時間</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Run Time:</source>
        <translation>運行時間：</translation>
    </message>
    <message>
        <source>Run time:</source>
        <translation>運行時間：</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>簡訊：</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>序列埠已關閉</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Serial port open failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;序列埠開啟失敗&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>無SIM卡</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM卡未註冊</translation>
    </message>
    <message>
        <source>Modem connection failure</source>
        <translation>數據機連線失敗</translation>
    </message>
    <message>
        <source>Modem connection successful</source>
        <translation>數據機連線成功</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>是否要結束 </translation>
    </message>
    <message>
        <source>%1 (demo)</source>
        <translation>%1（示範）</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Data View</source>
        <translation>資料檢視</translation>
    </message>
    <message>
        <source>Curve View</source>
        <translation>曲線檢視</translation>
    </message>
    <message>
        <source>Rate View</source>
        <translation>額定值檢視</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>簡訊</translation>
    </message>
    <message>
        <source>State View</source>
        <translation>狀態檢視</translation>
    </message>
    <message>
        <source>Schedule management</source>
        <translation>排程管理</translation>
    </message>
    <message>
        <source>UPS Control</source>
        <translation>UPS 控制</translation>
    </message>
    <message>
        <source>Serial port is the UPS&apos;s port</source>
        <translation>序列埠是 UPS 的通訊埠</translation>
    </message>
</context>
<context>
    <name>ParamSetDialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Public Param</source>
        <translation>常規參數</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>郵件</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>簡訊</translation>
    </message>
    <message>
        <source>Battery Remain Time Estimate</source>
        <translation>電池剩餘時間估算</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The value of battery low voltage countdown not more than %1</source>
        <translation>電池低電壓倒數計時的值不能大於 %1</translation>
    </message>
    <message>
        <source>The SMS communication port and the UPS communication port can&apos;t be same !</source>
        <translation>簡訊通訊埠與 UPS 通訊埠不能相同！</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The account and password of mail can not be empty!</source>
        <translation>郵件的帳號和密碼不能為空！</translation>
    </message>
    <message>
        <source>The settings could not be written to the folder %1. They are in use now, but the next start will not have them.</source>
        <translation>無法將設定寫入資料夾 %1。設定現在已生效，但下次啟動時將不會保留。</translation>
    </message>
    <message>
        <source>The settings were imported or restored and take effect when the program starts again. Until then nothing set in this dialog can be saved: OK closes it without saving, Cancel returns to it.</source>
        <translation>設定已被匯入或還原，將在程式重新啟動後生效。在此之前，此對話框中的任何設定都無法儲存：「確定」不儲存並關閉對話框，「取消」返回對話框。</translation>
    </message>
</context>
<context>
    <name>PowerOffReadiness</name>
    <message>
        <source>systemd-logind cannot be asked (%1)</source>
        <translation>無法詢問 systemd-logind（%1）</translation>
    </message>
    <message>
        <source>systemd-logind cannot be asked</source>
        <translation>無法詢問 systemd-logind</translation>
    </message>
    <message>
        <source>this user may not power the machine off</source>
        <translation>此使用者無權關閉本機電源</translation>
    </message>
    <message>
        <source>this user may power off only after typing a password</source>
        <translation>此使用者須輸入密碼後才能關機</translation>
    </message>
    <message>
        <source>this system cannot power off</source>
        <translation>本系統無法關機</translation>
    </message>
    <message>
        <source>systemd-logind answers &quot;%1&quot;</source>
        <translation>systemd-logind 的回答為「%1」</translation>
    </message>
    <message>
        <source>A power-off would fail: %1</source>
        <translation>關機將會失敗：%1</translation>
    </message>
    <message>
        <source>The power-off failed</source>
        <translation>關機失敗</translation>
    </message>
    <message>
        <source>The power-off failed: %1</source>
        <translation>關機失敗：%1</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run</source>
        <translation>關機守護程式無法執行</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run: %1</source>
        <translation>關機守護程式無法執行：%1</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1</source>
        <translation>上次執行的關機將於 %1 進行</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1; Cancel Shutdown stops it once the UPS takes the cancel</source>
        <translation>上次執行的關機將於 %1 進行；UPS 接受取消後，「取消關機」即可將其停止</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The application is running!</source>
        <translation>程式已在執行！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>天</translation>
    </message>
</context>
<context>
    <name>RateForm</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>設備資訊</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>額定資訊</translation>
    </message>
    <message>
        <source>Output Source</source>
        <translation>輸出來源</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>電池模式</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>市電模式</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Time schedule</source>
        <translation>每週排程</translation>
    </message>
    <message>
        <source>Special schedule</source>
        <translation>特殊排程</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Next Time Shutdown:</source>
        <translation>下次關機時間:</translation>
    </message>
    <message>
        <source>Next Time Startup:</source>
        <translation>下次開機時間:</translation>
    </message>
    <message>
        <source>Next Time Selftest:</source>
        <translation>下次自檢時間:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Tip:can&apos;t alone setup time of startup UPS,and make sure that you had
setup shutdown parameters in Settings before schedule manager</source>
        <translation>提示：不能單獨設定UPS開機時間，
使用排程管理前請先在設定中設定好關機參數</translation>
    </message>
    <message>
        <source>Time of shutdown</source>
        <translation>關機時間</translation>
    </message>
    <message>
        <source>Time of startup</source>
        <translation>開機時間</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>週日</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest </source>
        <translation>&lt;&lt;UPS自檢 </translation>
    </message>
    <message>
        <source>minute(s)&gt;&gt; </source>
        <translation>分鐘&gt;&gt; </translation>
    </message>
    <message>
        <source>&lt;&lt;Start up UPS &gt;&gt;</source>
        <translation>&lt;&lt;開啟UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shutdown UPS &gt;&gt;</source>
        <translation>&lt;&lt;關閉UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Low test &gt;&gt;</source>
        <translation>&lt;&lt;低電壓測試 &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt;</source>
        <translation>&lt;&lt;UPS自檢10秒&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shut down UPS &gt;&gt;</source>
        <translation>&lt;&lt;關閉UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt; </source>
        <translation>&lt;&lt;UPS自檢10秒&gt;&gt; </translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source>Utility supply fault</source>
        <translation>市電異常</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>電池電壓低</translation>
    </message>
    <message>
        <source>Schedule shutdown</source>
        <translation>排程關機</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low</source>
        <translation>市電異常
電池電壓低</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault</source>
        <translation>電池電壓低
市電異常</translation>
    </message>
    <message>
        <source>Battery voltage low
Schedule shutdown</source>
        <translation>電池電壓低
排程關機</translation>
    </message>
    <message>
        <source>Schedule shutdown
Battery voltage low</source>
        <translation>排程關機
電池電壓低</translation>
    </message>
    <message>
        <source>Utility supply fault
Schedule shutdown</source>
        <translation>市電異常
排程關機</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply fault</source>
        <translation>排程關機
市電異常</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault
Schedule shutdown</source>
        <translation>電池電壓低
市電異常
排程關機</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low
Schedule shutdown</source>
        <translation>市電異常
電池電壓低
排程關機</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply
Schedule shutdown</source>
        <translation>電池電壓低
市電異常
排程關機</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply
Battery voltage low</source>
        <translation>排程關機
市電異常
電池電壓低</translation>
    </message>
    <message>
        <source>Alarm Dialog</source>
        <translation>警報視窗</translation>
    </message>
</context>
<context>
    <name>ShutdownGuard</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>%1 is not an executable file</source>
        <translation>%1 不是可執行檔</translation>
    </message>
</context>
<context>
    <name>ShutdownSettingsPage</name>
    <message>
        <source>Shutdown Parameters</source>
        <translation>關機參數</translation>
    </message>
    <message>
        <source>When Mains Failure,Shut down OS in:</source>
        <translation>市電故障時，關閉作業系統於：</translation>
    </message>
    <message>
        <source>Min(s)</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>(0-2880)</source>
        <translation>(0-2880)</translation>
    </message>
    <message>
        <source>When Battery Low Voltage,Shut down OS in:</source>
        <translation>電池低電壓時，關閉作業系統於：</translation>
    </message>
    <message>
        <source>(0-600)</source>
        <translation>(0-600)</translation>
    </message>
    <message>
        <source>Shutdown Operation System</source>
        <translation>關閉作業系統</translation>
    </message>
    <message>
        <source>Shutdown UPS Output</source>
        <translation>關閉 UPS 輸出</translation>
    </message>
    <message>
        <source>Time to Shut down OS before UPS Turns off:</source>
        <translation>UPS 關閉前關閉作業系統的時間：</translation>
    </message>
    <message>
        <source>Additional Parameters</source>
        <translation>附加參數</translation>
    </message>
    <message>
        <source>Select Path to Save All Open Documents</source>
        <translation>選擇儲存所有開啟文件的路徑</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Execute External Program</source>
        <translation>執行外部程式</translation>
    </message>
    <message>
        <source>Max Running Time:</source>
        <translation>最長執行時間：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Select the path to save</source>
        <translation>選擇儲存路徑</translation>
    </message>
</context>
<context>
    <name>SinglePhaseAnalogPage</name>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/時間</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>日期時間</translation>
    </message>
    <message>
        <source>InputVolt(V)</source>
        <translation>輸入電壓 (V)</translation>
    </message>
    <message>
        <source>InputUnnormalVolt(V)</source>
        <translation>輸入異常電壓 (V)</translation>
    </message>
    <message>
        <source>OutputVolt(V)</source>
        <translation>輸出電壓 (V)</translation>
    </message>
    <message>
        <source>Load(%)</source>
        <translation>負載 (%)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>輸入頻率 (Hz)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>電池電壓 (V)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>溫度 (℃)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>電池容量 (%)</translation>
    </message>
    <message>
        <source>BatRemainingtime(M)</source>
        <translation>電池剩餘時間 (分鐘)</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>輸入電壓</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>輸入異常電壓</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>輸出電壓</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>負載</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>輸入頻率</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>電池電壓</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>電池容量</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>電池剩餘時間</translation>
    </message>
</context>
<context>
    <name>SinglePhaseCurveView</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>SinglePhaseDataView</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>無通訊</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>Successful Communication</source>
        <translation>通訊成功</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>通訊失敗</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>正在中斷</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>天,</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>通訊狀態</translation>
    </message>
</context>
<context>
    <name>SmsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>SMS Communication</source>
        <translation>簡訊通訊</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>通訊狀態</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>模組型號</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>電信業者</translation>
    </message>
    <message>
        <source>Module Manufacturers</source>
        <translation>模組廠商</translation>
    </message>
    <message>
        <source>The Signal Quality</source>
        <translation>訊號品質</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>軟體版本</translation>
    </message>
    <message>
        <source>Short Message Center Address</source>
        <translation>簡訊中心號碼</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>序列埠已關閉</translation>
    </message>
    <message>
        <source>Serial port open failure</source>
        <translation>序列埠開啟失敗</translation>
    </message>
    <message>
        <source>Serial port is the UPS&apos;s port</source>
        <translation>序列埠是 UPS 的通訊埠</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>無SIM卡</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM卡未註冊</translation>
    </message>
    <message>
        <source>Communication OK</source>
        <translation>通訊正常</translation>
    </message>
</context>
<context>
    <name>SmsLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>日期/時間</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>日期時間</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>事件描述</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
</context>
<context>
    <name>SmsPhoneDialog</name>
    <message>
        <source>Phone No:</source>
        <translation>電話號碼：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please input the phone number!</source>
        <translation>請輸入電話號碼！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The telephone number repeat!</source>
        <translation>電話號碼重複！</translation>
    </message>
</context>
<context>
    <name>SmsSetDialog</name>
    <message>
        <source>SMS-enabled</source>
        <translation>啟用簡訊</translation>
    </message>
    <message>
        <source>SMS Setting</source>
        <translation>簡訊設定</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>通訊埠：</translation>
    </message>
    <message>
        <source>Modem Type:</source>
        <translation>數據機類型：</translation>
    </message>
    <message>
        <source>Phone No</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>事件設定</translation>
    </message>
    <message>
        <source>Test Phone No.:</source>
        <translation>測試電話號碼：</translation>
    </message>
    <message>
        <source>86</source>
        <translation>86</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>(Tip:Add country code before the phone number!)</source>
        <translation>（提示：請在電話號碼前加上國家代碼！）</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Add Phone Number</source>
        <translation>新增電話號碼</translation>
    </message>
    <message>
        <source>Modify Phone Number</source>
        <translation>修改電話號碼</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please input country code before test phone NO.!</source>
        <translation>請先輸入國家代碼再輸入測試電話號碼！</translation>
    </message>
    <message>
        <source>Please input the test phone NO.!</source>
        <translation>請輸入測試電話號碼！</translation>
    </message>
</context>
<context>
    <name>SmsThread</name>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
</context>
<context>
    <name>Smtp</name>
    <message>
        <source>Date/Time</source>
        <translation>日期/時間</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>輸入電壓</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>輸入異常電壓</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>輸出電壓</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>負載</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>輸入頻率</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>電池電壓</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>電池容量</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>電池剩餘時間</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>輸入電壓 R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>輸入電壓 S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>輸入電壓 T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>旁路電壓 R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>旁路電壓 S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>旁路電壓 T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>輸出電壓 R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>輸出電壓 S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>輸出電壓 T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>負載 R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>負載 S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>負載 T</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>電池剩餘時間</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>電池放電電流</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>旁路頻率</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>輸出頻率</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
</context>
<context>
    <name>SnmpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>SNMP Agent Settings</source>
        <translation>SNMP代理設定</translation>
    </message>
    <message>
        <source>Startup SNMP Agent</source>
        <translation>啟動SNMP代理</translation>
    </message>
    <message>
        <source>Trap Notify</source>
        <translation>Trap通知</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP位址</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社群名稱</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>mirelt</source>
        <translation>mirelt</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Tip: Community must be the same as with the host computer,or can&apos;t communicate&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;提示：社群名稱必須與主機一致，否則無法通訊&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Ip input error,Please input again!</source>
        <translation>IP輸入錯誤，請重新輸入！</translation>
    </message>
    <message>
        <source>IP repeat,Please input again!</source>
        <translation>IP重複，請重新輸入！</translation>
    </message>
</context>
<context>
    <name>SysSetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>通訊埠</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>監控模式:</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>通訊埠:</translation>
    </message>
    <message>
        <source>Public Parameters</source>
        <translation>公共參數</translation>
    </message>
    <message>
        <source>Automatically Start</source>
        <translation>開機自動啟動</translation>
    </message>
    <message>
        <source>Automatic Startup,Running in the Tray.</source>
        <translation>自動啟動時在系統匣中執行。</translation>
    </message>
    <message>
        <source>Pop-up Alarm Box, Interval Time:</source>
        <translation>彈出警報框,間隔時間:</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>(Minimum:10s)</source>
        <translation>(最小:10秒)</translation>
    </message>
    <message>
        <source>Data Record Time:</source>
        <translation>資料記錄時間:</translation>
    </message>
    <message>
        <source>(Minimum:30s)</source>
        <translation>(最小:30秒)</translation>
    </message>
    <message>
        <source>Close UPS Warning Time:</source>
        <translation>關閉UPS預警時間:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Switching Interface Language(Need to Restart)</source>
        <translation>切換介面語言(需要重新啟動)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭文</translation>
    </message>
    <message>
        <source>Import External Settings File(Need to Restart)</source>
        <translation>匯入外部設定檔(需要重新啟動)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Export Settings to File</source>
        <translation>匯出設定到檔案</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Restore Default Settings(Need to Restart)</source>
        <translation>還原預設設定(需要重新啟動)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>單相UPS(COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>三相UPS(COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>單相UPS(USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>三相UPS(USB)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Configuration File(*.zip)</source>
        <translation>設定檔(*.zip)</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1.</source>
        <translation>無法將設定匯出到 %1。</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: there are no settings files to export yet.</source>
        <translation>無法將設定匯出到 %1：目前還沒有可匯出的設定檔。</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2</source>
        <translation>無法將設定匯出到 %1：%2</translation>
    </message>
    <message>
        <source>The current configuration will be lost  if use this configuration file,confirm to continue?</source>
        <translation>使用此設定檔將遺失目前的設定,確定要繼續嗎?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>%1 holds entries outside the settings folder; nothing was imported.</source>
        <translation>%1 含有指向設定資料夾之外的項目,未匯入任何內容。</translation>
    </message>
    <message>
        <source>The current configuration will be lost if restore default configuration,confirm to continue?</source>
        <translation>還原預設設定將遺失目前的設定,確定要繼續嗎?</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>參數設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The settings of %1 were imported. They take effect when the program starts again.</source>
        <translation>已匯入 %1 中的設定。程式重新啟動後生效。</translation>
    </message>
    <message>
        <source>%1 is not a settings archive or holds no files; nothing was imported.</source>
        <translation>%1 不是設定壓縮檔或其中沒有檔案,未匯入任何內容。</translation>
    </message>
    <message>
        <source>%1 could not be unpacked: it is damaged or larger than a settings folder can be. Nothing was imported.</source>
        <translation>無法解壓縮 %1:檔案已損毀,或大於設定資料夾允許的大小。未匯入任何內容。</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its %2 is not a table this program can read. Nothing was imported.</source>
        <translation>%1 不是設定壓縮檔：其中的 %2 不是本程式能夠讀取的資料表。未匯入任何內容。</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced. The settings folder was left as it was.</source>
        <translation>無法匯入 %1 中的設定：無法取代設定資料夾中的 %2。設定資料夾維持原狀。</translation>
    </message>
    <message>
        <source>The program will then use port %1 in mode %2 (now port %3 in mode %4).</source>
        <translation>屆時程式將使用連接埠 %1，模式為 %2（目前為連接埠 %3，模式為 %4）。</translation>
    </message>
    <message>
        <source>These values of the archive are not valid; their defaults will be used:</source>
        <translation>壓縮檔中的下列值無效，將使用其預設值：</translation>
    </message>
    <message>
        <source>%1=%2 (default %3)</source>
        <translation>%1=%2（預設值 %3）</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds no param.ini at its top level. Nothing was imported.</source>
        <translation>%1 不是設定壓縮檔：其最上層沒有 param.ini。未匯入任何內容。</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its param.ini does not hold this program&apos;s settings. Nothing was imported.</source>
        <translation>%1 不是設定壓縮檔：其中的 param.ini 不含本程式的設定。未匯入任何內容。</translation>
    </message>
    <message>
        <source>there is no space left on the disk of %1</source>
        <translation>%1 所在的磁碟已沒有剩餘空間</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk</source>
        <translation>%1 位於唯讀磁碟上</translation>
    </message>
    <message>
        <source>this user is not allowed to change %1</source>
        <translation>目前的使用者無權修改 %1</translation>
    </message>
    <message>
        <source>this user is not allowed to read %1</source>
        <translation>目前的使用者無權讀取 %1</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2 is a link to something that is not a file.</source>
        <translation>無法將設定匯出到 %1：%2 是一個連結，指向的不是檔案。</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced (%3). The settings folder was left as it was.</source>
        <translation>無法匯入 %1 中的設定：無法取代設定資料夾中的 %2（%3）。設定資料夾維持原狀。</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds %2 entries, and a settings archive holds at most %3. Nothing was imported.</source>
        <translation>%1 不是設定壓縮檔：其中有 %2 個項目，而設定壓縮檔最多只能有 %3 個。未匯入任何內容。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>無法讀取 %1：%2。未匯入任何內容。</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2. Nothing was imported.</source>
        <translation>無法匯入 %1 中的設定：%2。未匯入任何內容。</translation>
    </message>
    <message>
        <source>Importing the settings of %1...</source>
        <translation>正在匯入 %1 中的設定...</translation>
    </message>
    <message>
        <source>Stopping the import...</source>
        <translation>正在停止匯入...</translation>
    </message>
    <message>
        <source>and %1 more (all of them are listed in the details)</source>
        <translation>另有 %1 項（詳細資訊中列出了全部）</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Current page:</source>
        <translation>目前頁:</translation>
    </message>
    <message>
        <source>All pages:0</source>
        <translation>共0頁</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>共</translation>
    </message>
    <message numerus="yes">
        <source>pages</source>
        <translation>
            <numerusform>頁</numerusform>
        </translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>TaskEditorDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Task Date:</source>
        <translation>任務日期:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任務</translation>
    </message>
    <message>
        <source>Startup UPS</source>
        <translation>開啟UPS</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>關閉系統和UPS</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>電池低電壓測試</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>電池測試10秒</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>電池測試</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1-99) 分鐘</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Task management</source>
        <translation>任務管理</translation>
    </message>
</context>
<context>
    <name>ThreePhaseAnalogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>日期/時間</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>日期時間</translation>
    </message>
    <message>
        <source>InputVoltR(V)</source>
        <translation>輸入電壓 R (V)</translation>
    </message>
    <message>
        <source>InputVoltS(V)</source>
        <translation>輸入電壓 S (V)</translation>
    </message>
    <message>
        <source>InputVoltT(V)</source>
        <translation>輸入電壓 T (V)</translation>
    </message>
    <message>
        <source>BypassVoltR(V)</source>
        <translation>旁路電壓 R (V)</translation>
    </message>
    <message>
        <source>BypassVoltS(V)</source>
        <translation>旁路電壓 S (V)</translation>
    </message>
    <message>
        <source>BypassVoltT(V)</source>
        <translation>旁路電壓 T (V)</translation>
    </message>
    <message>
        <source>OutputVoltR(V)</source>
        <translation>輸出電壓 R (V)</translation>
    </message>
    <message>
        <source>OutputVoltS(V)</source>
        <translation>輸出電壓 S (V)</translation>
    </message>
    <message>
        <source>OutputVoltT(V)</source>
        <translation>輸出電壓 T (V)</translation>
    </message>
    <message>
        <source>LoadR(%)</source>
        <translation>負載 R (%)</translation>
    </message>
    <message>
        <source>LoadS(%)</source>
        <translation>負載 S (%)</translation>
    </message>
    <message>
        <source>LoadT(%)</source>
        <translation>負載 T (%)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>電池電壓 (V)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>電池容量 (%)</translation>
    </message>
    <message>
        <source>BatRemainTime(M)</source>
        <translation>電池剩餘時間 (分鐘)</translation>
    </message>
    <message>
        <source>BatDisChargeCur(A)</source>
        <translation>電池放電電流 (A)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>溫度 (℃)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>輸入頻率 (Hz)</translation>
    </message>
    <message>
        <source>BypassFreq(Hz)</source>
        <translation>旁路頻率 (Hz)</translation>
    </message>
    <message>
        <source>OutputFreq(Hz)</source>
        <translation>輸出頻率 (Hz)</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>輸入電壓 R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>輸入電壓 S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>輸入電壓 T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>旁路電壓 R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>旁路電壓 S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>旁路電壓 T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>輸出電壓 R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>輸出電壓 S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>輸出電壓 T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>負載 R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>負載 S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>負載 T</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>電池電壓</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>電池容量</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>電池剩餘時間</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>電池放電電流</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>輸入頻率</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>旁路頻率</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>輸出頻率</translation>
    </message>
</context>
<context>
    <name>ThreePhaseCurveView</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Input Information</source>
        <translation>輸入資訊</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Output Information</source>
        <translation>輸出資訊</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>旁路</translation>
    </message>
    <message>
        <source>Bypass Information</source>
        <translation>旁路資訊</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>負載</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>負載率</translation>
    </message>
</context>
<context>
    <name>ThreePhaseDataView</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation>輸入電壓</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>輸入頻率</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>輸出電壓</translation>
    </message>
    <message>
        <source>Load Percentage</source>
        <translation>負載百分比</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>輸出頻率</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>旁路電壓</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>旁路頻率</translation>
    </message>
</context>
<context>
    <name>ThreePhaseStateView</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>無通訊</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>連線成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>連線失敗</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>正在中斷</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>通訊狀態</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>電池狀態</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>旁路模式</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>電池模式</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>市電模式</translation>
    </message>
    <message>
        <source>Battery Normal</source>
        <translation>電池正常</translation>
    </message>
</context>
<context>
    <name>ThreeRateForm</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>設備資訊</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>額定資訊</translation>
    </message>
</context>
<context>
    <name>TimeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>時間設定</translation>
    </message>
</context>
<context>
    <name>TracePage</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Play Mode:</source>
        <translation>刷新模式：</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Select Type:</source>
        <translation>選擇類型：</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/時間</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>檔案開啟失敗</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>Resume(&amp;R)</source>
        <translation>還原(&amp;R)</translation>
    </message>
    <message>
        <source>Exit(&amp;Q)</source>
        <translation>結束(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>Wizard</source>
        <translation>精靈</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>監控模式：</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>通訊埠：</translation>
    </message>
    <message>
        <source>Number of Battery:</source>
        <translation>電池數量：</translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(輸入範圍：1~99)</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; 上一步</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>下一步 &gt;</translation>
    </message>
    <message>
        <source>Finish &gt;</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>設定精靈</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>單相UPS(COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>三相UPS(COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>單相UPS(USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>三相UPS(USB)</translation>
    </message>
    <message>
        <source>This wizard is used to configure parameters of the communication and the number of cells, click Next to continue.</source>
        <translation>本精靈用於設定通訊參數與電池節數，請按「下一步」繼續。</translation>
    </message>
    <message>
        <source>To set a specific function or parameters in detail, please click the button above the relevant section.</source>
        <translation>如需詳細設定某項功能或參數，請按相應區塊上方的按鈕。</translation>
    </message>
    <message>
        <source>Supported communication protocols: single-phase UPS over a serial port, three-phase UPS over a serial port, our own single-phase USB protocol, our own three-phase USB protocol and the Reza (VUD) single-phase USB protocol.</source>
        <translation>支援的通訊協定：序列埠單相UPS、序列埠三相UPS、本公司單相USB協定、本公司三相USB協定以及Reza (VUD)單相USB協定。</translation>
    </message>
    <message>
        <source>For on-line machine, you need to set the number of batteries to get the total battery voltage section.</source>
        <translation>對於線上式機型，需要設定電池數量才能得到電池總電壓。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
</context>
</TS>
